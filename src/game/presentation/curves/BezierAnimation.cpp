/*
 * Carries a handle transform to its target along a single cubic curve that bows to one side, while
 * its scale goes from the minimum factor to the maximum and back. Move sets the start and launches
 * MoveRoutine, which fixes the arc and duration once, calls Show frame by frame, then reports
 * completion and hands over to FinishAnimation. The scale captured in OnAwake is the base for
 * every frame's factor and for Reset. Subclasses can replace the handles, the midway point, the
 * duration and the ending.
 */
#include "game/presentation/curves/BezierAnimation.h"

#include "engine/reflect/Describe.h"
#include "game/presentation/curves/QuormMath.h"

namespace quillmoor {

ENGINE_DESCRIBE(BezierAnimation) {
  ENGINE_FIELDS(_animHandle, _destroyOnComplete, _distancePerSecond, _animCurve,
                _bezierFromHandleStrength, _bezierTangentStrengthFactor, _distanceRange,
                _fromHandleStrengthRange, _toHandleStrengthRange, _scaleCurveFront, _scaleCurveBack,
                _maximumScale, _minimumScale, _bezierDistanceChecks);
}

Vec2 BezierAnimation::Arc::PointAt(float t) const {
  // The end point is passed before its handle.
  return QuormMath::CalcBezierPosition({from, 0}, {handles.from, 0}, {to, 0}, {handles.to, 0}, t);
}

void BezierAnimation::OnAwake() {
  if (!_animHandle) _animHandle = transform;
  _originalScale = _animHandle->LocalScale();
}

void BezierAnimation::Move(Vec3 startPosition, Vec3 endPosition, Action<> onComplete,
                           Action<float, float> onUpdate) {
  _animHandle->SetPosition(startPosition);
  _moveRoutine = StartRoutine(MoveRoutine(endPosition, std::move(onComplete), std::move(onUpdate)));
}

void BezierAnimation::SetPosition(Vec2 position) {
  // Only x and y change; the handle keeps the depth that Move gave it.
  _animHandle->SetPosition({position, _animHandle->Position().z});
}

void BezierAnimation::Reset() { _animHandle->SetLocalScale(_originalScale); }

BezierAnimation::Handles BezierAnimation::GetBezierHandleDirections(Vec2 from, Vec2 to) const {
  const Vec2 way = to - from;
  // The control point lies beside the middle of the way, to the right of travel. From (0, 0) to
  // (10, 0) with a factor of 0.33 it is (5, -3.3), and both handles aim at it.
  const Vec2 control = from + way / 2.f + Vec2(way.y, -way.x) * _bezierTangentStrengthFactor;
  return {Normalized(control - from), Normalized(control - to)};
}

BezierAnimation::Handles BezierAnimation::DetermineBezierHandles(Vec2 from, Vec2 to) const {
  const Handles directions = GetBezierHandleDirections(from, to);
  // Longer moves shift the strength along its range. With distances from 2 to 6, a move of 4 gives
  // 0.5; a range of 0 to 1 and a base of 1 then yield 1.5. The base is added for both handles.
  const float farness = InverseLerp(_distanceRange.x, _distanceRange.y, Distance(from, to));
  const auto strength = [&](Vec2 range) {
    return _bezierFromHandleStrength + Lerp(range.x, range.y, farness);
  };
  return {directions.from * strength(_fromHandleStrengthRange),
          directions.to * strength(_toHandleStrengthRange)};
}

float BezierAnimation::DetermineAnimationDuration(const Arc& arc, float speed) const {
  // A duration of zero makes MoveRoutine skip its loop and go straight to completion.
  if (speed <= 0 || _distanceRange.x == _distanceRange.y || arc.from == arc.to) return 0;
  // Ten checks make nine chords, whose summed length approximates the curve.
  const int stretches = _bezierDistanceChecks - 1;
  float length = 0;
  for (int i = 0; i < stretches; ++i) {
    length += Distance(arc.PointAt(float(i) / stretches), arc.PointAt(float(i + 1) / stretches));
  }
  return length / speed;
}

Routine BezierAnimation::MoveRoutine(Vec2 target, Action<> onComplete,
                                     Action<float, float> onUpdate) {
  const Vec2 from = _animHandle->Position();
  const Arc arc{from, target, DetermineBezierHandles(from, target)};
  const float midway = DetermineMidwayInterp();
  animDuration = DetermineAnimationDuration(arc, _distancePerSecond);

  float elapsed = 0;
  // The first pass shows the start without adding time, and the clamp ensures that the full
  // duration is shown too: a 1 second move with 0.4 second frames shows 0, 0.4, 0.8 and 1.
  for (bool isFirst = true; elapsed < animDuration; isFirst = false) {
    if (!isFirst) elapsed = std::min(elapsed + Time::DeltaTime(), animDuration);
    Show(arc, midway, Clamp01(elapsed / animDuration));
    if (onUpdate) onUpdate(elapsed, animDuration);
    co_await NextFrame();
  }
  // The callback runs before FinishAnimation, which may destroy the object.
  if (onComplete) onComplete();
  co_await FinishAnimation(target);
}

void BezierAnimation::Show(const Arc& arc, float midway, float fraction) {
  const float progress = QuormMath::EvaluateCurve(fraction, _animCurve);
  const bool isFront = progress < 0.5f;
  // Each half is stretched to 0 to 1: a progress of 0.25 is 0.5 of the front, and 0.75 is 0.5 of
  // the back.
  const float within = isFront ? 2 * progress : 2 * (progress - 0.5f);

  const Vec2 previous = _animHandle->Position();
  const Vec2 point = arc.PointAt(isFront ? Lerp(0.f, midway, within) : Lerp(midway, 1.f, within));
  SetPosition(point);
  // A negligible step has no usable direction, so the last one is kept.
  if (Distance(point, previous) >= 1e-5f) _currentTrajectory = {Normalized(point - previous), 0};

  const float swell =
      QuormMath::EvaluateCurve(within, isFront ? _scaleCurveFront : _scaleCurveBack);
  const float factor = isFront ? Lerp(_minimumScale, _maximumScale, swell)
                               : Lerp(_maximumScale, _minimumScale, swell);
  _animHandle->SetLocalScale(_originalScale * factor);
}

Routine BezierAnimation::FinishAnimation(Vec2 target) {
  SetPosition(target);
  if (_destroyOnComplete) co_await Cleanup();
}

Routine BezierAnimation::Cleanup() {
  Destroy(sceneObject);
  co_return;
}

}  // namespace quillmoor
