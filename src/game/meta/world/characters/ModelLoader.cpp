/*
 * Creates the model, then loads the animator controller, then raises both loaded events, in that
 * order, since the controller goes to the animator found in the new model. Awake either hands this
 * work to the game controller or starts it itself; OnDestroy gives back what was loaded.
 */
#include "game/meta/world/characters/ModelLoader.h"

#include "engine/animation/Animator.h"
#include "engine/animation/states/AnimatorController.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/world/MetaGameController.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(ModelLoader) {
  ENGINE_FIELDS(_assetReferenceModel, _assetReferenceRuntimeAnimator, _initializeOnAwake,
                _onModelLoadedEngineEvent);
}

void ModelLoader::Awake() {
  if (!_initializeOnAwake) return;
  const auto controller = MetaGameController::Find();
  // Outside the story world (a gallery, a test) the model loads at once.
  if (controller)
    controller->RegisterInitializableAsset(Ref<IAsyncAssetLoader>(this));
  else
    LoadAsset();
}

Task<> ModelLoader::LoadAsset() {
  // Once a model exists, further calls do nothing and raise no events.
  if (_modelInstance) co_return;
  if (_assetReferenceModel) {
    _modelInstance = co_await _assetReferenceModel.InstantiateAsync(transform);
    if (!_modelInstance)
      throw std::runtime_error("The model " + _assetReferenceModel.address + " of " + Name() +
                               " did not load");
    animator = _modelInstance->GetComponentInChildren<Animator>(Inactive::Include);
  }
  if (animator && _assetReferenceRuntimeAnimator) {
    if (const auto controller =
            co_await _assetReferenceRuntimeAnimator.Load<AnimatorController>().AsTask()) {
      _runtimeAnimatorControllerInstance = controller;
      animator->SetController(controller);
    } else {
      Log::Error("The animator controller " + _assetReferenceRuntimeAnimator.address + " of " +
                 Name() + " did not load");
    }
  }
  // Reached also without a model asset or after the controller failed to load, but not after a
  // failed model, which throws above.
  _onModelLoadedEngineEvent();
  OnModelLoaded(this);
}

void ModelLoader::OnDestroy() {
  if (_modelInstance) Destroy(_modelInstance);
  // The field is set only after a successful load, so Release pairs with it.
  if (_runtimeAnimatorControllerInstance) _assetReferenceRuntimeAnimator.Release();
}

}  // namespace quillmoor
