#pragma once

#include "engine/animation/Curve.h"
#include "game/presentation/curves/BezierSpline.h"

namespace quillmoor {

/// Flies any number of transforms along its spline, each with its own progress. Templates to start
/// from are in content/presentation/curves.json.
class BezierCurveAnimator : public bezier::BezierCurve {
  ENGINE_TYPE(BezierCurveAnimator, bezier::BezierCurve)

 public:
  enum class RotationTracking { DontTrack, FromUp, FromRight, FromForward, WorldUp };

  /// One object's flight.
  class BezierTransformAnimator final : public Object {
    ENGINE_TYPE(BezierTransformAnimator, Object)

   public:
    float time = 0;           ///< The curve parameter; it has arrived at 1.
    float animationTime = 0;  ///< The elapsed fraction; set it to -0.25 to wait a quarter flight.
    Ref<Transform> transform;
    Action<Ref<Transform>> OnFinishCallback;
  };

  /// Raised a frame after the last arrival.
  Event<> OnBezierAnimatorFinished;
  bool isPaused = false;

  /// Starts a flight, whose first step is taken at once on an idle animator.
  Shared<BezierTransformAnimator> AddObject(Ref<Transform> targetObject,
                                            Action<Ref<Transform>> finishCallback = {});
  void ChangeAnimationObjectTransform(int transformToChange,
                                      Ref<Transform> newAnimationObjectTransform);
  void ChangeBezierCurvePoints(int pointIndex, Vec3 newPoint) { _points.at(pointIndex) = newPoint; }
  /// Ends every flight where it is, with its callback but without the finished event.
  void ForceStopAnimator();

  void SetUniformMinimumScale(float toSet) { _minScale = toSet; }
  void SetUniformMaximumScale(float toSet) { _maxScale = toSet; }
  float GetAnimationDuration() const { return _animationTime; }
  float animationTime() const { return _animationTime; }
  /// The pace is fixed when the animator wakes; a later call does not change it.
  void SetAnimationTime(float seconds) { _animationTime = seconds; }
  Vec3 CalculateInverseScale() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StartPump();
  void StopPump();
  Routine UpdateAnimations();
  void UpdateAnimators();
  void ProcessAnimator(BezierTransformAnimator& flight) const;
  void InterpolateRotation(const BezierTransformAnimator& flight) const;

  float _animationTime = 1;
  bool _animationChangeSpeeds = false;
  float _animationChangeSpeedPoint = 0;
  float _animationSlowDownSpeed = 0;  ///< Seconds for a whole flight at the opening pace.
  Curve _speedCurve;
  RotationTracking _interpolateRotation = RotationTracking::DontTrack;
  float _minScale = 1;
  float _maxScale = 1;
  std::optional<Curve> _scaleAnimationCurve;
  std::vector<Shared<BezierTransformAnimator>> _animatedObjects;

  float _animationSpeed = 1;
  float _openingSpeed = 0;
  RoutineHandle _animationPump;
  bool _isPumping = false;  ///< Unlike the handle, already true during the pump's first step.
};

using BezierTransformAnimator = BezierCurveAnimator::BezierTransformAnimator;

}  // namespace quillmoor
