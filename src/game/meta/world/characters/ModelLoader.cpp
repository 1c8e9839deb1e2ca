#include "game/meta/world/characters/ModelLoader.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ModelLoader) {
  ENGINE_FIELDS(_assetReferenceModel, _assetReferenceRuntimeAnimator, _initializeOnAwake,
                _onModelLoadedEngineEvent);
}

void ModelLoader::Awake() { NotBuiltYet("rooms"); }
void ModelLoader::OnDestroy() {}
Task<> ModelLoader::LoadAsset() {
  NotBuiltYet("rooms");
  OnModelLoaded(this);
  co_return;
}

}  // namespace quillmoor
