/*
 * Flies a butterfly in two stages. It first follows its curve, with LineUp checking the heading on
 * each frame, and then Dart takes it straight to the target position stored at the start. The
 * events follow the same order: target shown, curve complete, flight complete.
 */
#include "game/match3/effects/butterfly/ButterflyFlier.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/presentation/curves/BezierCurveAnimator.h"

namespace quillmoor {
namespace {

constexpr float ANGLE_CORRECTION_TIME = 0.1f;
constexpr float MINIMUM_ANGLE_TO_ALLOW_ANGLE_CHECKING = 90;

}  // namespace

ENGINE_DESCRIBE(ButterflyFlier) {
  ENGINE_FIELDS(_bezierCurveAnimator, _butterflyTransform, _angleToShowTarget,
                _angleToLeaveBezierTrail, _flightSpeed, _easeType);
}

void ButterflyFlier::FlyToTarget(Vec3 startingPosition, Ref<Match3BoardPiece> boardPiece) {
  transform->SetPosition(startingPosition);
  _boardPieceTarget = boardPiece;
  _targetPosition = boardPiece->transform->Position();
  if (_targetPosition.x > _butterflyTransform->Position().x)
    _bezierCurveAnimator->transform->SetLocalScale({-1, 1, 1});
  // Subscribed before the curve's object is activated, so that an early end is not missed.
  _bezierCurveAnimator->OnBezierAnimatorFinished.Add(this, [this] { _hasCurveEnded = true; });
  _bezierCurveAnimator->sceneObject->SetActive(true);
  StartRoutine(Fly());
}

Routine ButterflyFlier::Fly() {
  co_await LineUp();
  // The curve may end before the angle was ever small enough, so the target is shown here at the
  // latest.
  ShowTarget();
  _bezierCurveAnimator->ForceStopAnimator();
  OnBezierComplete(this);
  co_await Dart();
  OnFlightComplete(this, _boardPieceTarget);
}

// A butterfly that starts out facing its target first turns away, so that it always loops.
Routine ButterflyFlier::LineUp() {
  float angle = AngleToTarget();
  bool mustTurnAway = angle <= MINIMUM_ANGLE_TO_ALLOW_ANGLE_CHECKING;
  while ((mustTurnAway || angle > _angleToLeaveBezierTrail) && !_hasCurveEnded) {
    co_await NextFrame();
    const float previous = std::exchange(angle, AngleToTarget());
    // A start at 40 degrees keeps the butterfly on its curve until the angle has reached 90; only
    // then can a small angle show the target or end the loop.
    mustTurnAway = mustTurnAway && angle < MINIMUM_ANGLE_TO_ALLOW_ANGLE_CHECKING;
    if (!mustTurnAway && angle <= _angleToShowTarget) ShowTarget();
    // The angle has begun to grow again, so the best heading is already past.
    if (_hasShownTarget && angle > previous) break;
  }
}

Routine ButterflyFlier::Dart() {
  const Vec3 way = _targetPosition - _butterflyTransform->Position();
  // At a speed of 16, a way of 8 units takes half a second.
  const float seconds = Length(way) / _flightSpeed;
  // Zero degrees points up, hence the swapped arguments: a target straight to the right gives
  // atan2(-1, 0), or -90 degrees.
  tween::Rotate(_butterflyTransform, {0, 0, std::atan2(-way.x, way.y) * kRadToDeg},
                ANGLE_CORRECTION_TIME);
  tween::Scale(_butterflyTransform, 1, seconds).SetEase(_easeType);
  co_await tween::Move(_butterflyTransform, _targetPosition, seconds).SetEase(_easeType);
}

float ButterflyFlier::AngleToTarget() const {
  const Vec3 way = Normalized(_targetPosition - _butterflyTransform->Position());
  // A butterfly already on its target has no direction to measure, so it counts as facing it.
  return way == kZero ? 0 : Angle(_butterflyTransform->Up(), way);
}

void ButterflyFlier::ShowTarget() {
  if (!std::exchange(_hasShownTarget, true) && _boardPieceTarget)
    OnReadyToShowTarget(_boardPieceTarget);
}

}  // namespace quillmoor
