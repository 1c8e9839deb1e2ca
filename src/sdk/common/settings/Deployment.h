#pragma once

#include <string>
#include "engine/system/Settings.h"

namespace sdk {

/// Where the publisher's services are. The defaults are test domains, which reach the local ones.
struct Deployment {
  static std::string GameId() { return engine::Settings::GetString("sdk.gameId", "quillmoor"); }
  static std::string ServicesDomain() {
    return engine::Settings::GetString("sdk.servicesDomain", ".services.quillmoor.test");
  }
  static std::string ContentDomain() {
    return engine::Settings::GetString("sdk.contentDomain", ".cdn.quillmoor.test");
  }
  /// Followed by the environment and the services domain.
  static std::string LogHostPrefix() {
    return engine::Settings::GetString("sdk.logHostPrefix", "logs-");
  }
};

}  // namespace sdk
