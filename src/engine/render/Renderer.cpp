/*
 * Gives a renderer its sort key, world box, private material and sorting group. Place turns down
 * an object whose layer the view does not see before it touches the key. The group is looked up on
 * demand and cached against a shared revision number, which the enable and parent hooks reset to
 * force a new search.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_DESCRIBE(Renderer) {
  type.Field("material", &Renderer::sharedMaterial);
  ENGINE_FIELDS(sortingLayer, sortingOrder, maskInteraction);
}

Shared<Material> Renderer::OwnMaterial() {
  // A material assigned since the last call is cloned afresh, as it is no longer the copy made
  // here.
  if (!sharedMaterial || sharedMaterial.get() != _ownMaterial.Get()) {
    sharedMaterial = Clone(sharedMaterial ? sharedMaterial : Material::Default());
    _ownMaterial = sharedMaterial;
  }
  return sharedMaterial;
}

Bounds Renderer::WorldBounds() const {
  const Bounds local = LocalBounds();
  const Mat4& toWorld = transform->LocalToWorld();
  Bounds world{.center = transform->TransformPoint(local.center)};
  // Sums the absolute reach of each scaled axis: a 2 by 1 box turned 90 degrees gives (0, 2) + (1,
  // 0) = (1, 2).
  for (int axis = 0; axis < 3; ++axis)
    world.size += glm::abs(Vec3(toWorld[axis]) * local.size[axis]);
  return world;
}

Ref<SortingGroup> Renderer::Group() const {
  if (_groupRevision != SortingGroup::Revision()) {
    _groupRevision = SortingGroup::Revision();
    _group = SortingGroup::Around(transform);
  }
  return _group;
}

bool Renderer::Place(const View& view, SortKey& key) const {
  if (!view.SeesLayer(sceneObject->Layer())) return false;
  key.layer = sortingLayer.Value();
  key.order = sortingOrder;
  if (sharedMaterial) key.queue = sharedMaterial->renderQueue;
  key.depth = view.DepthOf(transform->Position());
  return true;
}

void Renderer::OnEnable() {
  _groupRevision = -1;
  SetDrawn(true);
}

void Renderer::OnDisable() { SetDrawn(false); }
void Renderer::OnParentChanged() { _groupRevision = -1; }

}  // namespace engine
