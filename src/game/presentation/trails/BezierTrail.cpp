/*
 * Moves a transform along a line or quadratic curve, one step per frame, as a coroutine. Flights
 * to a fixed point share Fly, which measures progress in seconds; the others read their
 * destination anew each frame. The camera variant converts both ends before interpolating, but
 * uses its control point as given. References are tested again after each wait because objects may
 * vanish between frames.
 */
#include "game/presentation/trails/BezierTrail.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractTrail) {}
ENGINE_DESCRIBE(BezierTrail) {}
ENGINE_DESCRIBE(BezierTrailFixedTime) {}

Vec3 BezierTrail::Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float time) {
  // Interpolates between two interpolated points: for 0, 10, 4 at 0.5 the inner results are 5 and
  // 7, and the outer one is 6.
  return Bezier(Bezier(p0, p1, time), Bezier(p1, p2, time), time);
}

Routine BezierTrail::MoveTrail(Ref<Transform> origin, Vec3 destination, float t) {
  return Fly(origin, destination, t, std::nullopt);
}

Routine BezierTrail::MoveTrail(Ref<Transform> origin, Vec3 destination, float t,
                               ValueList parameters) {
  return Fly(origin, destination, t, parameters.at(0).As<Vec3>());
}

Routine BezierTrail::Fly(Ref<Transform> origin, Vec3 destination, float seconds,
                         std::optional<Vec3> control) {
  const Vec3 start = origin->Position();
  // Zero seconds skips the loop, and with it the division by the duration, and goes straight to
  // the destination.
  for (float timer = 0; timer < seconds && origin;) {
    timer += Time::DeltaTime();
    origin->SetPosition(control ? Bezier(start, *control, destination, timer / seconds)
                                : Bezier(start, destination, timer / seconds));
    co_await NextFrame();
  }
  // The last step can pass 1, as in 0.4, 0.8, 1.2, and Bezier does not clamp, so the exact end is
  // set here.
  if (origin) origin->SetPosition(destination);
  // Raised even when the moved object vanished on the way, so listeners still hear of the end.
  OnBezierTrailFinished();
}

Routine BezierTrail::MoveTrail(Ref<Transform> origin, Ref<Transform> destination, float t,
                               ValueList parameters) {
  const Vec3 start = origin->Position(), control = parameters.at(0).As<Vec3>();
  for (float timer = 0; timer < 1 && origin;) {
    // Progress grows by t per second, so a t of 2 arrives in half a second.
    timer += Time::DeltaTime() * t;
    origin->SetPosition(Bezier(start, control, destination->Position(), timer));
    co_await NextFrame();
  }
  if (origin) origin->SetPosition(destination->Position());
}

Vec3 BezierTrailFixedTime::OrtographicToScreen(Vec3 position, Ref<Camera> perspectiveCamera,
                                               Ref<Camera> ortographicCamera) {
  // Screen coordinates are the common ground: one camera projects the point onto them and the
  // other brings it back into the world.
  return perspectiveCamera->ScreenToWorldPoint(ortographicCamera->WorldToScreenPoint(position));
}

Routine BezierTrailFixedTime::MoveTrail(Ref<Transform> origin, Ref<Transform> destination, float t,
                                        ValueList parameters) {
  const Vec3 control = parameters.at(0).As<Vec3>();
  const auto ortographic = parameters.at(1).As<Ref<Camera>>();
  const auto perspective = parameters.at(2).As<Ref<Camera>>();
  const Vec3 start = OrtographicToScreen(origin->Position(), perspective, ortographic);
  // The test of t guards the division below; for zero or less the object is not moved.
  for (float timer = 0; t > 0 && timer <= 1 && origin && destination;) {
    timer += Time::DeltaTime() / t;
    // Converted each frame to follow a moving destination or camera, while the start stays as
    // first converted.
    const Vec3 end = OrtographicToScreen(destination->Position(), perspective, ortographic);
    origin->SetPosition(BezierTrail::Bezier(start, control, end, timer));
    co_await NextFrame();
  }
}

}  // namespace quillmoor
