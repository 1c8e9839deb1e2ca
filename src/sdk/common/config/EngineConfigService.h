#pragma once

#include "sdk/common/config/ConfigSettings.h"
#include "sdk/common/config/IConfigService.h"

namespace sdk::config {

/// The entry point of the configuration client.
class EngineConfigService {
 public:
  /// Takes effect once for each live scope; without settings the defaults apply.
  static void Init(std::shared_ptr<ConfigSettings> settings = nullptr);
  /// Throws before `Init`. The analytics SDK must be initialised by the first call.
  static std::shared_ptr<IConfigService> Service();
};

}  // namespace sdk::config
