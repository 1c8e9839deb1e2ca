#pragma once

#include "game/presentation/trails/AbstractTrail.h"

namespace quillmoor {

/// Carries an object to a destination in a straight line, or on a quadratic arc whose control point
/// is the first parameter.
class BezierTrail final : public AbstractTrail {
  ENGINE_TYPE(BezierTrail, AbstractTrail)

 public:
  /// Raised by the two flights to a fixed point.
  Event<> OnBezierTrailFinished;

  static Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float time);
  static Vec3 Bezier(Vec3 p0, Vec3 p1, float time) { return LerpUnclamped(p0, p1, time); }

  /// These take `t` seconds.
  Routine MoveTrail(Ref<Transform> origin, Vec3 destination, float t);
  Routine MoveTrail(Ref<Transform> origin, Vec3 destination, float t, ValueList parameters);
  /// Follows a destination that moves. Here `t` is a speed: 1 takes a second.
  Routine MoveTrail(Ref<Transform> origin, Ref<Transform> destination, float t,
                    ValueList parameters) override;

 private:
  Routine Fly(Ref<Transform> origin, Vec3 destination, float seconds, std::optional<Vec3> control);
};

/// Flies for `t` seconds between two places that an orthographic camera shows, as a perspective
/// camera sees them. The parameters are the control point and those two cameras.
class BezierTrailFixedTime final : public AbstractTrail {
  ENGINE_TYPE(BezierTrailFixedTime, AbstractTrail)

 public:
  static Vec3 OrtographicToScreen(Vec3 position, Ref<Camera> perspectiveCamera,
                                  Ref<Camera> ortographicCamera);

  Routine MoveTrail(Ref<Transform> origin, Ref<Transform> destination, float t,
                    ValueList parameters) override;
};

}  // namespace quillmoor
