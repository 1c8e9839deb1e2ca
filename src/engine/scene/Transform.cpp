/*
 * Keeps a node's placement as local position, rotation and scale, and derives its world matrix on
 * demand. Local setters store a value and call MarkMoved, which flags the node and its
 * descendants; LocalToWorld later recomputes flagged matrices from the topmost ancestor down.
 * World setters convert into the parent's space and then use the local setters. World rotation and
 * lossy scale are multiplied up the parent chain and don't come from the matrix. Changes of parent
 * end in SceneObject::Reparent, while sibling order is edited directly in the list that holds the
 * node.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
  return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y,
          by.z == 0 ? 0 : value.z / by.z};
}

/// parent * translate * rotate * scale. Written out, since it runs for everything that moves and
/// most of that is not rotated.
void Compose(const Mat4* parent, Vec3 position, Quat rotation, Vec3 scale, Mat4& result) {
  float local[4][3] = {
      {scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, {position.x, position.y, position.z}};
  // A unit quaternion with x, y and z at 0 has w at 1 or -1, and both mean no rotation.
  if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    for (int column = 0; column < 3; ++column) {
      for (int row = 0; row < 3; ++row) local[column][row] = axes[column][row] * scale[column];
    }
  }
  auto* out = reinterpret_cast<float*>(&result);
  const auto* p = reinterpret_cast<const float*>(parent);
  for (int column = 0; column < 4; ++column) {
    const float* v = local[column];
    // Only three rows are written. The bottom row keeps the 0, 0, 0, 1 that _world was initialised
    // with.
    for (int row = 0; row < 3; ++row) {
      // The parent's translation counts for the position column alone: under a parent at x = 10
      // with scale 2, a child at x = 3 lands at 2 * 3 + 10 = 16.
      out[column * 4 + row] = p ? p[row] * v[0] + p[4 + row] * v[1] + p[8 + row] * v[2] +
                                      (column == 3 ? p[12 + row] : 0)
                                : v[row];
    }
  }
}

}  // namespace

ENGINE_DESCRIBE(Transform) {
  ENGINE_FIELDS(_localPosition, _localRotation, _localScale);
  // The aliases go through the setters, so writing one marks the node as moved; "rotation" is in
  // Euler degrees, unlike the quaternion field.
  type.Alias("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
  type.Alias("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
  type.Alias("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::MarkMoved() const {
  // A flagged node has only flagged descendants, so the walk can stop here. Repeated moves between
  // two reads cost almost nothing.
  if (std::exchange(_moved, true)) return;
  for (const Transform* child : _children) child->MarkMoved();
}

void Transform::OnFieldsChanged() { MarkMoved(); }

Vec3 Transform::LocalPosition() const {
  Resolve();
  return _localPosition;
}

Vec3 Transform::LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }

void Transform::SetLocalPosition(Vec3 position) {
  Resolve();
  _localPosition = position;
  OnLocalPositionSet();
  MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
  // Other methods use the conjugate as the inverse, which holds only for unit quaternions.
  _localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkMoved();
}

const Mat4& Transform::LocalToWorld() const {
  if (!_moved) return _world;
  // The parent goes first, so its flag is cleared before this one. Clearing a child under a
  // flagged parent would make MarkMoved stop too early and leave the child's matrix stale.
  const Mat4* parent = _parent ? &_parent->LocalToWorld() : nullptr;
  Resolve();
  Compose(parent, _localPosition, _localRotation, _localScale, _world);
  _moved = false;
  ++_version;
  return _world;
}

uint32_t Transform::Version() const {
  // Brings the matrix up to date first, so a pending move is counted; several moves between two
  // reads count as one.
  LocalToWorld();
  return _version;
}

Mat4 Transform::WorldToLocal() const {
  // The inverses run in the opposite order to Compose. An axis with scale 0 becomes 0 here, not
  // infinity.
  const Mat4 inverse = glm::scale(Mat4(1), DivideOrZero(kOne, _localScale)) *
                       glm::mat4_cast(glm::conjugate(_localRotation)) *
                       glm::translate(Mat4(1), -LocalPosition());
  return _parent ? inverse * _parent->WorldToLocal() : inverse;
}

Vec3 Transform::Position() const {
  const auto* m = reinterpret_cast<const float*>(&LocalToWorld());
  return {m[12], m[13], m[14]};
}

Quat Transform::Rotation() const {
  return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::EulerAngles() const { return engine::EulerAngles(Rotation()); }

Vec3 Transform::LossyScale() const {
  // Multiplies per axis and ignores rotation, so under an unevenly scaled parent a rotated child's
  // result can differ from the lengths of its matrix axes.
  return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

Vec3 Transform::Right() const { return Rotation() * kRight; }
Vec3 Transform::Up() const { return Rotation() * kUp; }
Vec3 Transform::Forward() const { return Rotation() * kForward; }
void Transform::SetRight(Vec3 direction) { SetRotation(FromToRotation(kRight, direction)); }
void Transform::SetUp(Vec3 direction) { SetRotation(FromToRotation(kUp, direction)); }
void Transform::SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
void Transform::LookAt(Vec3 point, Vec3 up) { SetRotation(LookRotation(point - Position(), up)); }
void Transform::Translate(Vec3 offset) { SetPosition(Position() + TransformDirection(offset)); }
void Transform::Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // Moving leaves the rotation untouched, so the next line still turns the old one.
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const auto* m = reinterpret_cast<const float*>(&LocalToWorld());
  const auto row = [&](int r) {
    return m[r] * local.x + m[4 + r] * local.y + m[8 + r] * local.z + m[12 + r];
  };
  return {row(0), row(1), row(2)};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the ancestors first, then this node's translation, rotation and scale. With position 3
  // and scale 2 on x, 7 becomes 4, then 2.
  Vec3 point = (_parent ? _parent->InverseTransformPoint(world) : world) - LocalPosition();
  if (_localRotation.w != 1) point = glm::conjugate(_localRotation) * point;
  return DivideOrZero(point, _localScale);
}

Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }

Vec3 Transform::InverseTransformDirection(Vec3 world) const {
  return glm::conjugate(Rotation()) * world;
}

Ref<Transform> Transform::Root() const { return _parent ? _parent->Root() : Ref<Transform>(this); }

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
  return ancestor == this || (_parent && _parent->IsChildOf(ancestor));
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlacement) {
  if (parent.Get() == _parent || sceneObject->_dying) return;
  // IsChildOf is true for the node itself, so this also refuses making it its own parent.
  if (parent && parent->IsChildOf(this)) {
    return Log::Error("\"{}\" cannot become a child of its own descendant", Name());
  }
  if (!keepWorldPlacement) return sceneObject->Reparent(parent.Get(), sceneObject->GetScene());

  // The hooks of the move must already see the object where it stays.
  const Vec3 position = Position();
  // All three world values are read before any local one is overwritten, since they derive from
  // them.
  const Quat rotation = Rotation();
  const Vec3 scale = LossyScale();
  _localRotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
  _localScale = parent ? DivideOrZero(scale, parent->LossyScale()) : scale;
  // The new parent is in place only while the position is set and its hook runs. The former one is
  // put back so that Reparent starts from links that still match the child lists.
  Transform* former = std::exchange(_parent, parent.Get());
  _localPosition = parent ? parent->InverseTransformPoint(position) : position;
  OnLocalPositionSet();
  _parent = former;
  sceneObject->Reparent(parent.Get(), sceneObject->GetScene());
}

Ref<Transform> Transform::Child(int index) const {
  if (index >= 0 && index < ChildCount()) return _children[index];
  throw std::out_of_range(fmt::format("\"{}\" has no child {}", Name(), index));
}

std::vector<Ref<Transform>> Transform::Children() const {
  return {_children.begin(), _children.end()};
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const Transform* child : _children) {
    if (child->Name() != path.substr(0, slash)) continue;
    const Ref<Transform> found = slash == path.npos ? child : child->Find(path.substr(slash + 1));
    // When the rest of the path is missing under this child, the search goes on to later siblings
    // of the same name.
    if (found.IsAssigned()) return found;
  }
  return nullptr;
}

Ref<Transform> Transform::FindDeep(std::string_view name) const {
  std::vector<Transform*> queue = _children;
  // Breadth first, so nearer levels come before deeper ones. It goes by index because the insert
  // may reallocate the queue.
  for (size_t index = 0; index < queue.size(); ++index) {
    const Transform* at = queue[index];
    if (at->Name() == name) return at;
    queue.insert(queue.end(), at->_children.begin(), at->_children.end());
  }
  return nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
  // Without a parent this needs a scene, so callers turn away parentless templates first.
  return _parent ? _parent->_children : sceneObject->GetScene()->_roots;
}

int Transform::SiblingIndex() const {
  if (!_parent && (IsDestroyed() || sceneObject->IsTemplate())) return 0;
  const std::vector<Transform*>& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (IsDestroyed() || (!_parent && sceneObject->IsTemplate())) return;
  std::vector<Transform*>& siblings = Siblings();
  // The clamp lets SetAsLastSibling pass the largest int.
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  // Erasing first makes index the final place: moving A to 2 in A, B, C, D gives B, C, A, D.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  Lifecycle::NotifyChildrenChanged(_parent);
}

}  // namespace engine
