#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// Moves an object to a target along an arc of its own making, at a set speed, swelling on the way.
/// All of it happens in x and y.
class BezierAnimation : public Component {
  ENGINE_TYPE(BezierAnimation, Component)

 public:
  float animDuration = 0;  ///< Of the current move.

  /// `onUpdate` is given the elapsed time and the duration.
  virtual void Move(Vec3 startPosition, Vec3 endPosition, Action<> onComplete,
                    Action<float, float> onUpdate = {});
  void SetPosition(Vec2 position);
  virtual void Reset();
  /// The last unit direction of motion.
  Vec3 currentTrajectory() const { return _currentTrajectory; }

 protected:
  /// At the start and at the target, as offsets from them.
  struct Handles {
    Vec2 from{}, to{};
  };
  struct Arc {
    Vec2 from{}, to{};
    Handles handles;

    Vec2 PointAt(float t) const;
  };

  void Awake() override { OnAwake(); }
  virtual void OnAwake();
  virtual Handles GetBezierHandleDirections(Vec2 from, Vec2 to) const;
  virtual Handles DetermineBezierHandles(Vec2 from, Vec2 to) const;
  virtual float DetermineMidwayInterp() const { return 0.5f; }
  virtual float DetermineAnimationDuration(const Arc& arc, float speed) const;
  virtual Routine FinishAnimation(Vec2 target);
  virtual Routine Cleanup();

 private:
  Routine MoveRoutine(Vec2 target, Action<> onComplete, Action<float, float> onUpdate);
  void Show(const Arc& arc, float midway, float fraction);

  Ref<Transform> _animHandle;
  bool _destroyOnComplete = false;
  float _distancePerSecond = 1;
  Curve _animCurve;
  float _bezierFromHandleStrength = 1;
  float _bezierTangentStrengthFactor = 0.33f;
  Vec2 _distanceRange{0, 1};
  Vec2 _fromHandleStrengthRange{0, 1};
  Vec2 _toHandleStrengthRange{0, 1};
  Curve _scaleCurveFront;
  Curve _scaleCurveBack;
  float _maximumScale = 1.25f;
  float _minimumScale = 0.33f;
  int _bezierDistanceChecks = 10;

  Vec3 _originalScale = kOne;
  Vec3 _currentTrajectory{};
  RoutineHandle _moveRoutine;
};

}  // namespace quillmoor
