#pragma once

#include "engine/animation/Ease.h"
#include "game/Game.h"

namespace quillmoor {

/// A butterfly that loops along its curve until it faces its target, and then darts at it.
class ButterflyFlier : public Component {
  ENGINE_TYPE(ButterflyFlier, Component)

 public:
  Event<Ref<Match3BoardPiece>> OnReadyToShowTarget;
  Event<Ref<ButterflyFlier>> OnBezierComplete;
  /// The flier's owner removes it.
  Event<Ref<ButterflyFlier>, Ref<Match3BoardPiece>> OnFlightComplete;

  void FlyToTarget(Vec3 startingPosition, Ref<Match3BoardPiece> boardPiece);

 private:
  Routine Fly();
  Routine LineUp();
  Routine Dart();
  float AngleToTarget() const;
  void ShowTarget();

  Ref<BezierCurveAnimator> _bezierCurveAnimator;  ///< Its object starts inactive.
  Ref<Transform> _butterflyTransform;
  float _angleToShowTarget = 0;
  float _angleToLeaveBezierTrail = 0;
  float _flightSpeed = 16;
  Ease _easeType = Ease::InSine;

  Ref<Match3BoardPiece> _boardPieceTarget;
  Vec3 _targetPosition{};
  bool _hasShownTarget = false;
  bool _hasCurveEnded = false;
};

}  // namespace quillmoor
