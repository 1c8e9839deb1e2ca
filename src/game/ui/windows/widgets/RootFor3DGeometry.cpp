/*
 * Creates, places and releases models that hang under this root on a plane of fixed depth.
 */
#include "game/ui/windows/widgets/RootFor3DGeometry.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"

namespace quillmoor {

ENGINE_DESCRIBE(RootFor3DGeometry) { ENGINE_FIELDS(planeNeutalPosition); }

Ref<SceneObject> RootFor3DGeometry::GetRootFor3DGeometryNode() {
  const auto node = SceneObject::Create("Node", transform);
  node->transform->SetLocalPosition(planeNeutalPosition);
  return node;
}

void RootFor3DGeometry::PositionOverRectTransform(Ref<RectTransform> rect, Ref<SceneNode> node) {
  // A rectangle centred at (3, 4, 90) gives the world point (3, 4, -2), which is then converted
  // into the root's own space, the one a direct child's local position is measured in.
  const Vec3 centre(Vec2(rect->WorldCenter()), planeZPosition);
  (node ? node->transform : transform)->SetLocalPosition(transform->InverseTransformPoint(centre));
}

void RootFor3DGeometry::UnParentFromRootAndRepositionRoot(Ref<SceneNode> object) {
  // Detached before the root moves, so that the move does not carry the object along.
  if (object) object->transform->SetParent(nullptr);
  transform->SetLocalPosition(planeNeutalPosition);
}

}  // namespace quillmoor
