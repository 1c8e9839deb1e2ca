/*
 * Loads the queue's configuration, then builds the service and registers it.
 */
#include "engine/assets/Assets.h"
#include "game/startup/init/StartUpStep.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

/// Creates the popup queue.
QUILLMOOR_START_UP_STEP(InitActionPopupService, "InitActionAssetLoader")

Routine InitActionPopupService::Perform() {
  constexpr char kConfigPath[] =
      "Assets/Data/Quillmoor/PopupService/PopupServiceConfigs/PopupServiceConfigDefault.asset";
  if (const auto config = co_await Assets::Load<PopupServiceConfig>(kConfigPath)) {
    Service::Set<PopupService>(MakeShared<PopupService>(config));
  }
  // Runs after a failed load too: start-up goes on, with no popup service registered here.
  OnComplete();
}

}  // namespace quillmoor
