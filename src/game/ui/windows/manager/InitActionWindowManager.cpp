#include "game/startup/init/StartUpStep.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Initialises the window manager without a window. Start-up leaves this to the main scene.
QUILLMOOR_START_UP_STEP(InitActionWindowManager, "InitActionAssetLoader")

Routine InitActionWindowManager::Perform() {
  WindowManager::Instance()->Init("None");
  co_await NextFrame();
  OnComplete();
}

}  // namespace quillmoor
