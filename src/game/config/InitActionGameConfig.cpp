#include "engine/reflect/Describe.h"
#include "game/config/abtest/ABTestService.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the loader that applies A/B overrides to configuration.
class InitActionGameConfig : public InitAction {
  ENGINE_TYPE(InitActionGameConfig, InitAction)

 public:
  InitActionGameConfig() : InitAction({"InitActionABTestService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionGameConfig) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionGameConfig");
}

Routine InitActionGameConfig::Perform() {
  Service::Set<GameConfigService>(MakeShared<GameConfigService>(Service::Get<ABTestService>()));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
