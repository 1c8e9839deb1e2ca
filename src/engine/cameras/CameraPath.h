#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A smooth track through waypoints in its object's space. A position on it counts waypoints: 1.5
/// lies between the second and the third.
class CameraPath final : public Component {
  ENGINE_TYPE(CameraPath, Component)

 public:
  std::vector<Vec3> waypoints;

  float MinPosition() const { return 0; }
  float MaxPosition() const { return std::max(float(waypoints.size()) - 1, 0.f); }

  /// These give points in the world, clamped to the ends.
  Vec3 PointAt(float position) const;
  Vec3 PointAtFractionOfLength(float fraction) const;
  /// Measured along the curve, in its object's space.
  float Length() const;
};

/// Places an object on a path by fraction of the path's length.
class CameraPathAnimator final : public Component {
  ENGINE_TYPE(CameraPathAnimator, Component)

 public:
  Ref<CameraPath> cameraPath;
  Ref<Transform> animationObject;
  float fraction = 0;  ///< Where the object was last put, from 0 to 1.

  /// Puts the object at that fraction of the length now, clamped to the ends.
  void Seek(float fraction);
};

/// Keeps its object on a path, for a virtual camera to ride or follow.
class CameraCart final : public Component {
  ENGINE_TYPE(CameraCart, Component)

 public:
  Ref<CameraPath> path;
  float position = 0;

 protected:
  void LateUpdate() override;
};

}  // namespace engine
