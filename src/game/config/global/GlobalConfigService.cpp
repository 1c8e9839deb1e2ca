/*
 * Fetches the configuration root once, on construction, turns it into a GlobalConfig and publishes
 * it to the subscribed handlers. A later subscriber can ask for the current one at once. A failed
 * fetch is only logged, so the service stays uninitialized and handlers are not called.
 */
#include "game/config/global/GlobalConfigService.h"

#include <algorithm>

#include "game/config/global/GlobalConfig.h"
#include "sdk/common/config/ConfigSettings.h"
#include "sdk/common/config/EngineConfigService.h"

namespace quillmoor {
namespace {

Shared<GlobalConfig> ReadConfig(const Json& root) {
  const auto config = MakeShared<GlobalConfig>();
  config->Read(root);
  return config;
}

}  // namespace

GlobalConfigService::GlobalConfigService() {
  using namespace sdk::config;
  EngineConfigService::Init(
      ConfigSettingsBuilder::Create().EmbeddedConfigResourcePath("EmbeddedConfigRoots").Build());
  // The callback tests its reference because the service may be gone when the root arrives.
  EngineConfigService::Service()
      ->GetRoot<Json>("nivora-root-debug")
      .Then([self = Ref(this)](ConfigPtr<Json> root) {
        if (self) self->Publish(ReadConfig(root->Contents));
      })
      .Catch([](const sdk::Error& error) {
        Log::Warning("No global configuration: {}", error.Message());
      });
}

void GlobalConfigService::SubscribeHandler(Ref<IConfigHandler> handler, bool updateOnSubscription) {
  if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end())
    _handlers.push_back(handler);
  if (updateOnSubscription && Initialized()) handler->OnConfigChanged(_currentConfig);
}

void GlobalConfigService::UnsubscribeHandler(Ref<IConfigHandler> handler) {
  std::erase(_handlers, handler);
}

void GlobalConfigService::Publish(Shared<GlobalConfig> config) {
  _currentConfig = std::move(config);
  // Walks a copy, so a handler may subscribe or unsubscribe during its call without upsetting the
  // loop.
  for (const auto& handler : std::vector(_handlers)) {
    if (handler) handler->OnConfigChanged(_currentConfig);
  }
}

}  // namespace quillmoor
