#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Initialises the window manager without a window. Start-up leaves this to the main scene.
class InitActionWindowManager : public InitAction {
  ENGINE_TYPE(InitActionWindowManager, InitAction)

 public:
  InitActionWindowManager() : InitAction({"InitActionAssetLoader"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionWindowManager) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionWindowManager");
}

Routine InitActionWindowManager::Perform() {
  WindowManager::Instance()->Init("None");
  co_await NextFrame();
  OnComplete();
}

}  // namespace quillmoor
