#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

/// Creates the manager of screen transitions, which is registered once its template is ready.
class InitActionTransitionManager : public InitAction {
  ENGINE_TYPE(InitActionTransitionManager, InitAction)

 public:
  InitActionTransitionManager() : InitAction({"InitActionAssetLoader"}) {}

  Routine Perform() override;

 private:
  static Task<> SetUp() {
    const Ref<SceneObject> object = co_await Assets::InstantiateAsync(
        "Assets/Data/Quillmoor/Screens/Transitions/TransitionManager.prefab");
    if (!object) co_return;
    const auto manager = object->GetComponent<TransitionManager>();
    manager->Initialize();
    Service::Set<TransitionManager>(manager.Lock());
  }
};

ENGINE_DESCRIBE(InitActionTransitionManager) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionTransitionManager");
}

Routine InitActionTransitionManager::Perform() {
  SetUp();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
