/*
 * Flies a projectile to a board piece, and locks or frees the tiles that such flights replace.
 * Init must store the target before Start launches the tween, and FlightComplete tells listeners
 * when it ends; replacing the tile is left to them.
 */
#include "game/match3/obstacles/monolith/MonolithProjectile.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(MonolithProjectile) { ENGINE_FIELDS(_flightTime, _flightEase); }

void MonolithProjectile::Init(Ref<Match3BoardPiece> targetBoardPiece,
                              Ref<AbstractTile> targetTile) {
  _targetBoardPiece = targetBoardPiece;
  _targetTile = targetTile;
}

void MonolithProjectile::HoldTarget(Ref<AbstractTile> tile, TileList& held) {
  tile->SetIsMatched(true);
  tile->SetCantBeTarget(true);
  tile->canBeTileMatched = false;
  tile->canBeSquareMatched = false;
  tile->canBeShuffled = false;
  tile->isTileUserMoveable = false;
  // Otherwise the tile could fall out of its cell while the projectile is in the air.
  if (tile->gravity) tile->gravity->StopGravity();
  held.push_back(tile);
}

void MonolithProjectile::ReleaseTargets(TileList& held) {
  for (const auto& tile : held) {
    if (tile) tile->ResetTileToCachedSettings();
  }
  held.clear();
}

void MonolithProjectile::Start() {
  const auto land = [this] { FlightComplete(this, _targetBoardPiece, _targetTile); };
  // Reports landing even without a target, so a routine waiting for it can go on.
  if (!_targetBoardPiece) return land();
  // The destination is read once; a piece that moves later isn't followed.
  tween::Move(transform, _targetBoardPiece->transform->Position(), _flightTime)
      .SetEase(_flightEase)
      .OnComplete(this, land);
}

}  // namespace quillmoor
