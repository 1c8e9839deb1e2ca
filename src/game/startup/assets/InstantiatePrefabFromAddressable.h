#pragma once

#include "game/meta/world/IAsyncAssetLoader.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// Makes one instance of a template under an anchor when it wakes, and destroys it with itself.
class InstantiatePrefabFromAddressable : public Component, public IAsyncAssetLoader {
  ENGINE_TYPE(InstantiatePrefabFromAddressable, Component)

 public:
  bool isLoaded() const override { return static_cast<bool>(instantiatedPrefab); }
  /// A new instance replaces the one before.
  Task<> LoadAsset() override;

  AssetReferenceGameObjectQuillmoor prefabAssetReference;
  Ref<SceneObject> instantiatedPrefab;
  /// With none when the load failed.
  Event<Ref<SceneObject>> OnPrefabInstantiated;

 protected:
  void Awake() override;
  void OnDestroy() override { Destroy(instantiatedPrefab); }

 private:
  Ref<Transform> _anchor;  ///< Its own object unless another is given.
};

}  // namespace quillmoor
