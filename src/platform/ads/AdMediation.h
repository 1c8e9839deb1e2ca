#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// The settings of the ad-mediation network's SDK that the player's privacy choices decide.
class AdMediation {
 public:
  /// What the game last told the network.
  struct State {
    std::optional<bool> consent;
    std::map<std::string, std::string> segment;
    std::map<std::string, std::string> metaData;
  };

  static void SetConsent(bool consent);
  static void SetSegment(std::map<std::string, std::string> customFields);
  static void SetMetaData(const std::string& key, const std::string& value);
  static const State& Current();
  static void Reset();
};

}  // namespace platform
