#include "sdk/common/config/EngineConfigService.h"

#include "sdk/common/config/ConfigInjector.h"

namespace sdk::config {

void EngineConfigService::Init(std::shared_ptr<ConfigSettings> settings) {
  ScopedService::InitService<IConfigService>([&](const ScopePtr&) {
    ConfigInjector::Create(settings ? settings : ConfigSettingsBuilder::Create().Build());
  });
}

std::shared_ptr<IConfigService> EngineConfigService::Service() {
  return ScopedService::GetService<IConfigService>();
}

}  // namespace sdk::config
