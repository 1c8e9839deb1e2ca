/*
 * Start-up step that loads the world unlock automation config and then registers the service built
 * from it. Its routine starts the load without awaiting it and ends after one frame, so the
 * service may appear only after the step has finished.
 */
#include "engine/assets/Assets.h"
#include "game/meta/world/unlock/WorldUnlockAutomationService.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

namespace {

constexpr char WORLD_UNLOCK_AUTOMATION_CONFIG[] =
    "Assets/Data/Quillmoor/WorldUnlockAutomation/WorldUnlockAutomationConfig";

Task<> SetUp() {
  const auto config =
      co_await Assets::Load<WorldUnlockAutomationConfig>(WORLD_UNLOCK_AUTOMATION_CONFIG);
  // Without a config no service is registered by this step.
  if (!config) co_return;
  Service::Set<WorldUnlockAutomationService>(MakeShared<WorldUnlockAutomationService>(config));
}

}  // namespace

/// Creates the automatic unlocking of levels. Nothing waits for it, so it never reports completion.
QUILLMOOR_START_UP_STEP_NAMED(
    InitActionWorldUnlockAutomationService,
    "Code.Quillmoor.Services.WorldUnlockAutomation.InitActionWorldUnlockAutomationService",
    "InitActionGameConfig", "InitActionGlobalConfigService")

Routine InitActionWorldUnlockAutomationService::Perform() {
  SetUp();
  co_await NextFrame();
}

}  // namespace quillmoor
