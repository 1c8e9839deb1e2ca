#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/meta/world/unlock/WorldUnlockAutomationService.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the automatic unlocking of levels. Nothing waits for it, so it never reports completion.
class InitActionWorldUnlockAutomationService : public InitAction {
  ENGINE_TYPE(InitActionWorldUnlockAutomationService, InitAction)

 public:
  InitActionWorldUnlockAutomationService()
      : InitAction({"InitActionGameConfig", "InitActionGlobalConfigService"}) {}

  Routine Perform() override;

 private:
  static constexpr char WORLD_UNLOCK_AUTOMATION_CONFIG[] =
      "Assets/Data/Quillmoor/WorldUnlockAutomation/WorldUnlockAutomationConfig";

  static Task<> SetUp() {
    const auto config =
        co_await Assets::Load<WorldUnlockAutomationConfig>(WORLD_UNLOCK_AUTOMATION_CONFIG);
    if (!config) co_return;
    Service::Set<WorldUnlockAutomationService>(MakeShared<WorldUnlockAutomationService>(config));
  }
};

ENGINE_DESCRIBE(InitActionWorldUnlockAutomationService) {
  type.FullName(
      "Code.Quillmoor.Services.WorldUnlockAutomation.InitActionWorldUnlockAutomationService");
}

Routine InitActionWorldUnlockAutomationService::Perform() {
  SetUp();
  co_await NextFrame();
}

}  // namespace quillmoor
