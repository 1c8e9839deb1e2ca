#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An object's place in the hierarchy and in space. Angles are degrees; see `Euler`.
class Transform : public Component {
  ENGINE_TYPE(Transform, Component)

 public:
  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEulerAngles() const;
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const;
  /// The product of the scales up to the root.
  Vec3 LossyScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees);

  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 Forward() const;
  void SetRight(Vec3 direction);
  void SetUp(Vec3 direction);
  void SetForward(Vec3 direction);
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Along, or about, the object's own axes.
  void Translate(Vec3 offset);
  void Rotate(Vec3 degrees);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  /// An axis with a scale of 0 gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;
  Vec3 InverseTransformDirection(Vec3 world) const;
  /// Differs from the last answer whenever the world placement may have changed; for caches.
  uint32_t Version() const;

  Ref<Transform> Parent() const { return _parent; }
  Ref<Transform> Root() const;
  /// The object becomes the last child. A null parent makes it a root of its scene.
  void SetParent(Ref<Transform> parent, bool keepWorldPlacement = true);
  /// True for itself too.
  bool IsChildOf(Ref<Transform> ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when out of range.
  Ref<Transform> Child(int index) const;
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<Transform>> Children() const;
  /// For the engine's own walks, during which nothing changes.
  const std::vector<Transform*>& ChildPointers() const { return _children; }
  /// A descendant by its path of names, "Panel/Title".
  Ref<Transform> Find(std::string_view path) const;
  /// The nearest descendant of that name, at any depth.
  Ref<Transform> FindDeep(std::string_view name) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  void OnFieldsChanged() override;

 protected:
  /// For a subclass whose position follows from other values: `Resolve` is called before
  /// `_localPosition` is read, `OnLocalPositionSet` after it was set, and `MarkMoved` after a
  /// change tells the descendants.
  virtual void Resolve() const {}
  virtual void OnLocalPositionSet() {}
  void MarkMoved() const;

  mutable Vec3 _localPosition{};

 private:
  friend class Lifecycle;
  friend class SceneObject;

  std::vector<Transform*>& Siblings() const;

  Quat _localRotation = kNoRotation;
  Vec3 _localScale = kOne;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  mutable Mat4 _world{1};
  mutable uint32_t _version = 0;
  mutable bool _moved = true;  ///< When set, it is set in every descendant too.
};

}  // namespace engine
