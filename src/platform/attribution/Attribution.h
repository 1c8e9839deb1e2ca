#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The install-attribution SDK: the parameters sent with each session, and its start. Without the
/// phone's SDK it keeps what the game told it.
class Attribution {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static void AddSessionCallbackParameter(const std::string& key, const std::string& value);
  /// Once; later calls change nothing.
  static void Start();

  static bool IsStarted();
  static const Parameters& SessionCallbackParameters();
};

}  // namespace platform
