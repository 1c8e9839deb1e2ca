/*
 * Carries a tile from one cell to another in two halves: it shrinks towards a point by the first
 * cell, jumps while its scale is zero, and grows into the second. TryTeleport checks the tile and
 * starts the chain of routines, and _teleporting stays set until the last of them calls back. The
 * cells' tile references change at the jump, the tile's own cell only after it has grown.
 */
#include "game/match3/legacy/teleport/TeleportTileBehavior.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/inert/InertTiles.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TeleportTileBehavior) { ENGINE_FIELDS(waitForNullOnTo, showDebug); }

namespace {

/// A point of the board's space in the world.
Vec3 BoardToWorld(Ref<Match3BoardPiece> piece, Vec3 local) {
  const auto board = piece ? piece->transform->Parent() : nullptr;
  return board ? board->TransformPoint(local) : local;
}

// A moving tile counts as gone, since it is not resting in the cell.
bool FreeToArrive(Ref<Match3BoardPiece> piece) {
  const auto tile = piece ? piece->Tile() : nullptr;
  return !tile || tile->IsMoving();
}

}  // namespace

Vec3 TeleportTileBehavior::TeleportInfo::TeleportPosition() const {
  return Piece ? Piece->LocalPosition() + Offset : Offset;
}

void TeleportTileBehavior::Init(TeleportInfo from, TeleportInfo to, bool waitForNull) {
  From = std::move(from);
  To = std::move(to);
  waitForNullOnTo = waitForNull;
}

bool TeleportTileBehavior::IsValidTileToTeleport(Ref<AbstractTile> tile) {
  if (!tile || tile->isDestroying || tile->IsMatched() || tile->IsMoving() || tile->isTileSwitching)
    return false;
  // The empty conveyor tile may travel even though it cannot be targeted.
  return !tile->cantBeTarget() || tile.Is<ConveyorBeltEmptyTile>();
}

// True means only that the teleport was started; its end is told by onFinish, which is not called
// when the answer is false.
bool TeleportTileBehavior::TryTeleport(Action<> onFinish) {
  if (_teleporting || !From.Piece || !IsValidTileToTeleport(From.Piece->Tile())) return false;
  StartRoutine(WaitAndTeleport(std::move(onFinish)));
  return true;
}

Routine TeleportTileBehavior::WaitAndTeleport(Action<> onFinish) {
  while (_teleporting) co_await NextFrame();
  DoTeleport(std::move(onFinish));
}

void TeleportTileBehavior::DoTeleport(Action<> onFinish) {
  if (_teleporting) return;
  _teleporting = true;
  // The callback holds a reference it tests, so a component that has gone is not written to and
  // onFinish is still called.
  StartRoutine(TeleportRoutine([self = Ref<TeleportTileBehavior>(this), onFinish] {
    if (self) self->_teleporting = false;
    if (onFinish) onFinish();
  }));
}

Routine TeleportTileBehavior::TeleportRoutine(Action<> onFinish) {
  co_await EndOfFrame();
  while (!From.Piece || !IsValidTileToTeleport(From.Piece->Tile())) co_await NextFrame();
  if (!FreeToArrive(To.Piece)) {
    if (!waitForNullOnTo) {
      onFinish();
      co_return;
    }
    // The tile that rests there goes first: wait until the cell is free or its tile moves on.
    while (!FreeToArrive(To.Piece)) co_await NextFrame();
  }
  co_await Move(From.Piece->Tile(), std::move(onFinish));
}

Routine TeleportTileBehavior::Move(Ref<AbstractTile> tile, Action<> onFinish) {
  // Remembered because the first half takes the scale to zero and the second must grow back to it.
  const Vec3 scale = tile->transform->LocalScale();
  const float speed = tile->gravity ? tile->gravity->fallingSpeedBeforeStop : 0.f;
  // Seconds for each half: a falling speed of 10 gives 0.05, while speeds below 5, or a tile
  // without gravity, give 0.1.
  const float time = 0.5f / std::max(speed, 5.f);
  // The tile keeps its own depth throughout; only x and y follow the cells.
  const float depth = tile->transform->Position().z;
  const auto at = [depth](Vec3 world) { return Vec3{world.x, world.y, depth}; };

  tile->isTeleporting = true;
  tween::Move(tile, at(BoardToWorld(From.Piece, From.TeleportPosition())), time).OwnedBy(tile);
  // Waiting for the scale alone is enough, as the move beside it lasts equally long.
  co_await tween::Scale(tile, Vec3{0, 0, 0}, time).OwnedBy(tile);
  if (!tile || !To.Piece) {
    onFinish();
    co_return;
  }
  tile->transform->SetPosition(at(BoardToWorld(To.Piece, To.TeleportPosition())));
  // The tile leaves its cell for good: the first cell no longer holds it.
  if (From.Piece && From.Piece->Tile() == tile) From.Piece->SetTileRef(nullptr);
  // The destination holds the tile before it grows, so the cell already reads as taken during the
  // second half.
  To.Piece->SetTileRef(tile);
  tween::Move(tile, at(To.Piece->transform->Position()), time).OwnedBy(tile);
  co_await tween::Scale(tile, scale, time).OwnedBy(tile);
  if (tile) {
    tile->isTeleporting = false;
    tile->SetBoardPiece(To.Piece);
  }
  onFinish();
}

}  // namespace quillmoor
