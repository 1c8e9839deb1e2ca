/*
 * Gives small scene components their reflection data and start-up code. One destroys its object
 * when the particle system signals a stop, and another copies its sorting settings to the mesh
 * renderer.
 */
#include "game/presentation/SceneHelpers.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(DestroyParticleSystemOnEnd) {}

void DestroyParticleSystemOnEnd::Start() {
  // The particle system is used without a check, so the object must carry one.
  GetComponent<ParticleSystem>()->stopped.Add(this, [this] { Destroy(sceneObject); });
}

ENGINE_DESCRIBE(HierarchyIndexSetter) {
  ENGINE_FIELDS(_siblingIndex);
  ENGINE_METHODS(RefreshIndex);
}

ENGINE_DESCRIBE(SkinnedMeshRendererSortingOrderAndLayerOverrider) {
  type.FullName("Utils.SkinnedMeshRendererSortingOrderAndLayerOverrider");
  ENGINE_FIELDS(sortingLayer, sortingOrder);
}

void SkinnedMeshRendererSortingOrderAndLayerOverrider::Awake() {
  const Ref<MeshRenderer> skinnedMeshRenderer = GetComponent<MeshRenderer>();
  // The layer is kept as a name and resolved once, so later changes to either field do not reach
  // the renderer.
  skinnedMeshRenderer->sortingLayer = SortingLayer(sortingLayer);
  skinnedMeshRenderer->sortingOrder = sortingOrder;
}

ENGINE_DESCRIBE(KeepGlobalRotationToZero) {}

}  // namespace quillmoor
