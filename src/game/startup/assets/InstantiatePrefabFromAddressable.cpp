/*
 * Fills an anchor with an instance of a referenced template, either when the component wakes or,
 * if a meta-game controller exists, through that controller.
 */
#include "game/startup/assets/InstantiatePrefabFromAddressable.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/MetaGameController.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(InstantiatePrefabFromAddressable) { ENGINE_FIELDS(_anchor, prefabAssetReference); }

void InstantiatePrefabFromAddressable::Awake() {
  if (!_anchor) _anchor = transform;
  if (const auto controller = MetaGameController::Find()) {
    controller->RegisterInitializableAsset(this);
  } else {
    LoadAsset();
  }
}

Task<> InstantiatePrefabFromAddressable::LoadAsset() {
  if (AssetReferenceExtension::IsNullOrEmpty(prefabAssetReference)) co_return;
  co_await AssetReferenceExtension::DownloadDependencies(prefabAssetReference);
  // The object may have been destroyed during the wait, so this is asked after each one before
  // members are used.
  if (IsDestroyed()) co_return;
  const Ref<SceneObject> instance = co_await prefabAssetReference.InstantiateAsync(_anchor);
  // OnDestroy has already run by now and could not have known this instance, so it is destroyed
  // here.
  if (IsDestroyed()) co_return Destroy(instance);
  // The new instance is stored before the old one goes. A failed load stores none, so isLoaded
  // turns false.
  Destroy(std::exchange(instantiatedPrefab, instance));
  OnPrefabInstantiated(instance);
}

}  // namespace quillmoor
