#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// What the game told the ad-mediation network, and what the network did: its settings as the
/// player's privacy choices decide them, and a tally of its work.
class AdMediation {
 public:
  struct State {
    std::optional<bool> consent;
    std::map<std::string, std::string> segment;
    std::map<std::string, std::string> metaData;
    std::string appKey;  ///< Set when the network was started.
    std::optional<std::string> userId;
    int loads = 0;  ///< Loads the network was asked for, of every kind.
    int shows = 0;
    bool qualityStarted = false;  ///< The ad-quality plug-in started.
    std::string qualityUserId;
  };

  static void SetConsent(bool consent);
  static void SetSegment(std::map<std::string, std::string> customFields);
  static void SetMetaData(const std::string& key, const std::string& value);
  static const State& Current();
  static State& Edit();
  static void Reset();
};

}  // namespace platform
