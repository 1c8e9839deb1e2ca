/*
 * Keeps each collider's world-space shape up to date on demand and reports its changes to
 * TriggerPass. GetShape rebuilds only when the transform's version, the dimensions or the centre
 * differ from those last built, so setting a field takes effect at the next call. The subclasses
 * supply the dimensions to compare and the shape itself.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/TriggerPass.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(Collider) { ENGINE_FIELDS(isTrigger, detects, center); }
ENGINE_DESCRIBE(BoxCollider) { ENGINE_FIELDS(size); }
ENGINE_DESCRIBE(SphereCollider) { ENGINE_FIELDS(radius); }
ENGINE_DESCRIBE(CapsuleCollider) { ENGINE_FIELDS(radius, height); }

void Collider::OnEnable() {
  // A fresh reading on each enabling lets a contact's stored enabledAt reveal that this collider
  // was off in between.
  _enabledAt = _changedAt = TriggerPass::NextChange();
  TriggerPass::Add(*this);
}

void Collider::OnDisable() {
  TriggerPass::Remove(*this);
  _contacts.clear();
  _sweptFrom.reset();
}

const Shape& Collider::GetShape() {
  const uint32_t version = transform->Version();
  const Vec3 dimensions = Dimensions();
  if (_builtVersion == version && _builtDimensions == dimensions && _builtCenter == center) {
    return _shape;
  }
  _builtVersion = version;
  _builtDimensions = dimensions;
  _builtCenter = center;

  _shape = MakeShape(transform->TransformPoint(center), transform->Rotation(),
                     glm::abs(transform->LossyScale()));
  const Bounds bounds = _shape.GetBounds();
  _min = bounds.Min();
  _max = bounds.Max();
  // Stamped and announced after the shape and its limits are renewed, so TriggerPass is told of
  // finished values.
  _changedAt = TriggerPass::NextChange();
  TriggerPass::Changed(*this);
  return _shape;
}

Bounds Collider::GetBounds() { return GetShape().GetBounds(); }

void Collider::TestOverlapsNow() {
  if (isTrigger && IsActiveAndEnabled()) TriggerPass::RunFor(*this);
}

Shape BoxCollider::MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
  return Shape::Box(worldCenter, rotation, size * scale);
}

Shape SphereCollider::MakeShape(Vec3 worldCenter, Quat, Vec3 scale) const {
  return Shape::Sphere(worldCenter, radius * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
  // A scale of (2, 3, 1) turns radius 0.5 and height 2 into 1 and 6.
  return Shape::Capsule(worldCenter, rotation, radius * std::max(scale.x, scale.z),
                        height * scale.y);
}

}  // namespace engine
