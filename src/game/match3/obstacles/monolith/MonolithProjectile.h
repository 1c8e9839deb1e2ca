#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Carries a new tile from a monolith or a surprise box to the cell that it replaces.
class MonolithProjectile : public Component {
  ENGINE_TYPE(MonolithProjectile, Component)

 public:
  Event<Ref<MonolithProjectile>, Ref<Match3BoardPiece>, Ref<AbstractTile>> FlightComplete;

  void Init(Ref<Match3BoardPiece> targetBoardPiece, Ref<AbstractTile> targetTile);

 protected:
  void Start() override;

 private:
  float _flightTime = 0.5f;
  Ease _flightEase = Ease::InOutSine;
  Ref<Match3BoardPiece> _targetBoardPiece;
  Ref<AbstractTile> _targetTile;
};

}  // namespace quillmoor
