#include "engine/assets/Assets.h"
#include "game/startup/init/StartUpStep.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

namespace {

Task<> SetUp() {
  const Ref<SceneObject> object = co_await Assets::InstantiateAsync(
      "Assets/Data/Quillmoor/Screens/Transitions/TransitionManager.prefab");
  if (!object) co_return;
  const auto manager = object->GetComponent<TransitionManager>();
  manager->Initialize();
  Service::Set<TransitionManager>(manager.Lock());
}

}  // namespace

/// Creates the manager of screen transitions, which is registered once its template is ready.
QUILLMOOR_START_UP_STEP(InitActionTransitionManager, "InitActionAssetLoader")

Routine InitActionTransitionManager::Perform() {
  SetUp();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
