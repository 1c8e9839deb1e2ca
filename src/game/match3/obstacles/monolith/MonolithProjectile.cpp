#include "game/match3/obstacles/monolith/MonolithProjectile.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"

namespace quillmoor {

ENGINE_DESCRIBE(MonolithProjectile) { ENGINE_FIELDS(_flightTime, _flightEase); }

void MonolithProjectile::Init(Ref<Match3BoardPiece> targetBoardPiece,
                              Ref<AbstractTile> targetTile) {
  _targetBoardPiece = targetBoardPiece;
  _targetTile = targetTile;
}

void MonolithProjectile::Start() {
  const auto land = [this] { FlightComplete(this, _targetBoardPiece, _targetTile); };
  if (!_targetBoardPiece) return land();
  tween::Move(transform, _targetBoardPiece->transform->Position(), _flightTime)
      .SetEase(_flightEase)
      .OnComplete(this, land);
}

}  // namespace quillmoor
