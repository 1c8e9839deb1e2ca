/*
 * Flies a list of transforms along the inherited spline from a single routine, the pump, which
 * runs only while the list has entries. Awake starts it for preset flights and AddObject for new
 * ones. Each frame UpdateAnimators either advances a flight through ProcessAnimator or, once its
 * `time` has reached 1, removes it and calls its callback. An emptied list ends the pump and
 * raises the finished event, whereas ForceStopAnimator bypasses that event.
 */
#include "game/presentation/curves/BezierCurveAnimator.h"

#include "engine/reflect/Describe.h"
#include "game/presentation/curves/QuormMath.h"

namespace quillmoor {

ENGINE_DESCRIBE(BezierTransformAnimator) { ENGINE_FIELDS(animationTime, transform); }

ENGINE_DESCRIBE(BezierCurveAnimator) {
  ENGINE_FIELDS(_animationTime, _animationChangeSpeeds, _animationChangeSpeedPoint,
                _animationSlowDownSpeed, _speedCurve, _interpolateRotation, _minScale, _maxScale,
                _scaleAnimationCurve, _animatedObjects);
}

void BezierCurveAnimator::Awake() {
  isPaused = false;
  // The speeds are fractions of a flight per second, so 4 seconds gives 0.25; a zero time would
  // divide by zero.
  if (_animationTime == 0) _animationTime = 1;
  _animationSpeed = 1 / _animationTime;
  _openingSpeed = _animationSlowDownSpeed > 0 ? 1 / _animationSlowDownSpeed : 0;
  if (!_animatedObjects.empty()) StartPump();
}

void BezierCurveAnimator::OnDisable() { StopPump(); }

Shared<BezierTransformAnimator> BezierCurveAnimator::AddObject(
    Ref<Transform> targetObject, Action<Ref<Transform>> finishCallback) {
  // A missing target starts nothing, so callers must be ready for a null result.
  if (!targetObject) return nullptr;
  const auto flight = MakeShared<BezierTransformAnimator>();
  flight->transform = targetObject;
  flight->OnFinishCallback = std::move(finishCallback);
  // The flight must be listed before the pump starts, since the pump's first step runs at once and
  // an empty list would end it.
  _animatedObjects.push_back(flight);
  StartPump();
  return flight;
}

void BezierCurveAnimator::ChangeAnimationObjectTransform(
    int transformToChange, Ref<Transform> newAnimationObjectTransform) {
  auto& flight = _animatedObjects.at(transformToChange);
  // The replacement starts from zero and carries no callback. An index outside the list throws.
  flight = MakeShared<BezierTransformAnimator>();
  flight->transform = newAnimationObjectTransform;
}

void BezierCurveAnimator::ForceStopAnimator() {
  StopPump();
  // The list is emptied before any callback runs, so flights added by a callback go into a new
  // list and are not ended here.
  for (const auto& flight : std::exchange(_animatedObjects, {})) {
    if (flight->OnFinishCallback) flight->OnFinishCallback(flight->transform);
  }
}

Vec3 BezierCurveAnimator::CalculateInverseScale() const {
  const Vec3 scale = transform->LossyScale();
  // A scale of 2 gives 0.5; a zero axis gives 1 instead of a division by zero.
  const auto inverse = [](float value) { return value > 0 ? 1 / value : 1; };
  return {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}

void BezierCurveAnimator::StartPump() {
  if (!_isPumping) _animationPump = StartRoutine(UpdateAnimations());
}

void BezierCurveAnimator::StopPump() {
  _animationPump.Stop();
  _isPumping = false;
}

Routine BezierCurveAnimator::UpdateAnimations() {
  _isPumping = true;
  while (!_animatedObjects.empty()) {
    if (!isPaused) UpdateAnimators();
    co_await NextFrame();
  }
  // Cleared before the event, so a listener that adds a flight can start a new pump.
  _isPumping = false;
  OnBezierAnimatorFinished();
}

// By index, since an arrival's callback may add flights or stop them all.
void BezierCurveAnimator::UpdateAnimators() {
  for (size_t i = 0; i < _animatedObjects.size();) {
    // This shared copy keeps the flight alive after it is erased and while its callback runs.
    const Shared<BezierTransformAnimator> flight = _animatedObjects[i];
    if (flight->time < 1) {
      ProcessAnimator(*flight);
      ++i;
      continue;
    }
    // The next flight slides into this slot, so the index stays put.
    _animatedObjects.erase(_animatedObjects.begin() + std::ptrdiff_t(i));
    if (!flight->OnFinishCallback) continue;
    Guarded("curve arrival", [&] { flight->OnFinishCallback(flight->transform); });
  }
}

void BezierCurveAnimator::ProcessAnimator(BezierTransformAnimator& flight) const {
  if (flight.transform) {
    flight.transform->SetPosition(GetPoint(flight.time));
    if (_scaleAnimationCurve) {
      const float fraction = _scaleAnimationCurve->Evaluate(flight.time);
      flight.transform->SetLocalScale(kOne * Lerp(_minScale, _maxScale, fraction));
    }
  }
  // The switch point is compared with the curve parameter, not with the elapsed fraction.
  const bool isOpening = _animationChangeSpeeds && flight.time < _animationChangeSpeedPoint;
  flight.animationTime += (isOpening ? _openingSpeed : _animationSpeed) * Time::DeltaTime();
  // The clamp holds a negative elapsed fraction at the start: -0.25 on a 4 second flight waits 1
  // second at the normal pace.
  flight.time = QuormMath::EvaluateCurve(Clamp01(flight.animationTime), _speedCurve);
  // Comes after `time` has advanced, because the heading runs from the current position to the
  // next point.
  if (flight.transform) InterpolateRotation(flight);
}

void BezierCurveAnimator::InterpolateRotation(const BezierTransformAnimator& flight) const {
  Transform& flyer = *flight.transform;
  if (_interpolateRotation == RotationTracking::DontTrack) return;
  if (_interpolateRotation == RotationTracking::WorldUp) return flyer.SetUp(kUp);

  const Vec3 heading = Normalized(GetPoint(flight.time) - flyer.Position());
  // With no movement, as while waiting, the rotation is left alone.
  if (heading == kZero) return;
  if (_interpolateRotation == RotationTracking::FromUp) flyer.SetUp(heading);
  if (_interpolateRotation == RotationTracking::FromRight) flyer.SetRight(heading);
  if (_interpolateRotation == RotationTracking::FromForward) flyer.SetForward(heading);
}

}  // namespace quillmoor
