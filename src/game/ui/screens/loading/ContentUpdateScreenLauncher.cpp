#include "engine/reflect/Describe.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Opens the content-update screen as soon as its scene is there.
class ContentUpdateScreenLauncher : public Component {
  ENGINE_TYPE(ContentUpdateScreenLauncher, Component)

 protected:
  void Awake() override {
    constexpr char kWindow[] = "ContentUpdate";
    const auto manager = WindowManager::Instance();
    if (manager->Initialized) {
      manager->NavigateTo(kWindow);
    } else {
      manager->Init(kWindow);
    }
  }
};

ENGINE_DESCRIBE(ContentUpdateScreenLauncher) {}

}  // namespace quillmoor
