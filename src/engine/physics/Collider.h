#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

/// Implemented by a component beside a collider, to hear of overlaps in which at least one side is
/// a trigger. It is called even while that component is disabled.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;

  virtual void OnTriggerEnter(Ref<Collider>) {}
  virtual void OnTriggerStay(Ref<Collider>) {}
  /// Not called for a collider that was switched off or destroyed.
  virtual void OnTriggerExit(Ref<Collider>) {}
};

/// A volume that rays hit and trigger volumes find. Nothing bounces off it. See docs/physics.md.
class Collider : public Component {
  ENGINE_TYPE(Collider, Component)

 public:
  /// A trigger looks for other colliders every frame: set it on effects, not on what they hit.
  bool isTrigger = false;
  LayerMask detects;  ///< The layers that a trigger looks at.
  Vec3 center{};

  /// The volume in world space as it is now.
  const Shape& GetShape();
  Bounds GetBounds();

  /// Raises a trigger's enters and exits now. Call it before switching off a volume that has just
  /// reached its final size or place, or the last of its way goes unreported.
  void TestOverlapsNow();
  /// Makes this frame's move a jump, which touches nothing on its way.
  void SkipSweep() { _sweptFrom.reset(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The numbers that decide the shape besides `center`, to notice when they change.
  virtual Vec3 Dimensions() const = 0;
  virtual Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const = 0;

 private:
  friend class TriggerPass;

  struct Contact {
    Ref<Collider> other;
    uint64_t enabledAt = 0;  ///< The other's; if it differs, the other was off in between.
    bool isPassed = false;   ///< Touched only on the way, so it is left at the next test.
  };

  Shape _shape;
  Vec3 _min{}, _max{};
  Vec3 _builtCenter{}, _builtDimensions{};
  std::optional<uint32_t> _builtVersion;

  // Readings of one counter, which ticks whenever any collider changes.
  uint64_t _enabledAt = 0;
  uint64_t _changedAt = 0;
  uint64_t _testedAt = 0;
  uint64_t _contactMark = 0;  ///< Set by a trigger's pass to each of its contacts.
  static constexpr size_t kUnlisted = ~size_t(0);
  size_t _listedAt = kUnlisted;  ///< Its place among the enabled colliders.

  std::optional<Shape> _sweptFrom;
  Vec3 _sweptFromOrigin{};
  std::vector<Contact> _contacts;
};

class BoxCollider final : public Collider {
  ENGINE_TYPE(BoxCollider, Collider)

 public:
  Vec3 size = kOne;

 protected:
  Vec3 Dimensions() const override { return size; }
  Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;
};

/// Scaled by the largest of its transform's scales.
class SphereCollider final : public Collider {
  ENGINE_TYPE(SphereCollider, Collider)

 public:
  float radius = 0.5f;

 protected:
  Vec3 Dimensions() const override { return Vec3(radius); }
  Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;
};

/// Stands along its transform's y axis.
class CapsuleCollider final : public Collider {
  ENGINE_TYPE(CapsuleCollider, Collider)

 public:
  float radius = 0.5f;
  float height = 2;

 protected:
  Vec3 Dimensions() const override { return {radius, height, 0}; }
  Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;
};

}  // namespace engine
