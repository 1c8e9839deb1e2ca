/*
 * Keeps the asset references beside what was loaded from them; listeners either find the model
 * through isLoaded or wait for OnModelLoaded.
 */
#pragma once

#include "engine/scene/CallList.h"
#include "game/meta/world/IAsyncAssetLoader.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// Loads a character's model under itself and gives it its animator.
class ModelLoader : public Component, public IAsyncAssetLoader {
  ENGINE_TYPE(ModelLoader, Component)

 public:
  Event<Ref<ModelLoader>> OnModelLoaded;
  Ref<Animator> animator;  ///< The model's, or none.

  // Turns true as soon as the model exists, while its animator controller may still be loading;
  // stays false when no model asset is set.
  bool isLoaded() const override { return bool(_modelInstance); }
  Task<> LoadAsset() override;
  Ref<SceneObject> modelInstance() const { return _modelInstance; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AssetReferenceGameObjectQuillmoor _assetReferenceModel;
  AssetReference _assetReferenceRuntimeAnimator;
  bool _initializeOnAwake = true;
  CallList<> _onModelLoadedEngineEvent;
  Ref<SceneObject> _modelInstance;
  Shared<AnimatorController> _runtimeAnimatorControllerInstance;
};

}  // namespace quillmoor
