/*
 * Keeps a cell and the tile on it in step. Moving and removing a tile both go through `SetTile`,
 * which binds the tile to the cell and its board before the change events go out. `InitComponent`
 * clears the board position, so coordinates have to be assigned after it. The neighbour tests
 * compare `BoardPosition` values alone and do not look at the scene.
 */
#include "game/match3/board/pieces/AbstractBoardPiece.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/render/AbstractBoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

// The fields reach the raw flags, while the aliases go through the setters, so writing
// `IsBorderPiece` as true also clears the empty flag.
ENGINE_DESCRIBE(AbstractBoardPiece) {
  ENGINE_FIELDS(pointsOnTileDestroyed, _canCarpetSpreadToPiece);
  type.Field("tile", &Self::_tile)
      .Field("isEmpty", &Self::_isEmpty)
      .Field("isBorderPiece", &Self::_isBorderPiece)
      .Alias("IsEmpty", &Self::IsEmpty, &Self::SetIsEmpty)
      .Alias("IsBorderPiece", &Self::IsBorderPiece, &Self::SetIsBorderPiece);
}

void AbstractBoardPiece::InitComponent(Ref<AbstractBoardRenderer> boardRenderer) {
  // Templates write the flags directly, so their consequences are drawn here.
  SetIsEmpty(_isEmpty);
  // Has to follow the empty flag: a template with both flags set ends up as a border piece that is
  // not empty.
  SetIsBorderPiece(_isBorderPiece);
  BoardPosition = BoardCoord::None();
  BoardRenderer = boardRenderer;
  if (transform->Parent() != boardRenderer->transform) {
    transform->SetParent(boardRenderer->transform);
  }
  isInitialized = true;
}

// Setting the tile that is already here binds it again but raises no event. The old tile's own
// link is left alone, which lets `MoveTileTo` bind it elsewhere first.
void AbstractBoardPiece::SetTile(Ref<AbstractTile> tile) {
  const Ref<AbstractTile> oldTile = std::exchange(_tile, tile).Get();
  if (tile) {
    tile->SetBoardPiece(AsPlayable());
    tile->board = Board;
  }
  if (tile.Get() != oldTile.Get()) RaiseTileChangedEvent(tile, oldTile);
}

void AbstractBoardPiece::MoveTileTo(Ref<AbstractBoardPiece> destination) {
  // The destination binds the tile before this cell lets go, so listeners to the first event still
  // find the tile in both cells.
  destination->SetTile(_tile);
  SetTile(nullptr);
}

void AbstractBoardPiece::RemoveTile() {
  if (_tile) SetTile(nullptr);
}

void AbstractBoardPiece::SetLocalPosition(Vec3 position) {
  transform->SetLocalPosition(position);
  ResetTilePosition();
}

// Copies the piece's local position unchanged, so the two line up when they share a parent.
void AbstractBoardPiece::ResetTilePosition() {
  if (_tile) _tile->transform->SetLocalPosition(LocalPosition());
}

void AbstractBoardPiece::SetIsBorderPiece(bool border) {
  _isBorderPiece = border;
  if (border) SetIsEmpty(false);
}

// Sharing a row or a column is enough, at whatever distance; a piece is also collinear with
// itself.
bool AbstractBoardPiece::IsCollinearWith(Ref<AbstractBoardPiece> other) const {
  const BoardCoord offset = other->BoardPosition - BoardPosition;
  return offset.row == 0 || offset.col == 0;
}

bool AbstractBoardPiece::IsAdjacentTo(Ref<AbstractBoardPiece> targetBoardPiece) const {
  return GetTargetDirections(targetBoardPiece) != BoardCoord::None();
}

bool AbstractBoardPiece::IsAreaAdjacentTo(Ref<AbstractBoardPiece> targetBoardPiece) const {
  if (!targetBoardPiece) return false;
  const BoardCoord offset = targetBoardPiece->BoardPosition - BoardPosition;
  // The larger of the two distances decides: an offset of (1, -1) gives 1 and counts, (0, 2) gives
  // 2 and does not, and the piece itself gives 0.
  return std::max(std::abs(offset.row), std::abs(offset.col)) == 1;
}

BoardCoord AbstractBoardPiece::GetTargetDirections(Ref<AbstractBoardPiece> targetBoardPiece) const {
  constexpr BoardCoord kSides[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  for (int side = 0; targetBoardPiece && side < 4; ++side) {
    if (BoardPosition + kSides[side] == targetBoardPiece->BoardPosition) {
      // Opposite sides are two apart in the table: a target one column to the right matches side 2
      // and yields {2, 0}. A null target skips the loop and gets `None`.
      return {side, (side + 2) % 4};
    }
  }
  return BoardCoord::None();
}

void AbstractBoardPiece::RaiseTileChangedEvent(Ref<AbstractTile> tile, Ref<AbstractTile> oldTile) {
  OnTileChanged(AsPlayable(), tile, oldTile);
  OnTileChange(AsPlayable(), tile, oldTile);
}

// The score is announced first, so listeners to the destroyed event run after the points have gone
// out.
void AbstractBoardPiece::RaiseEventTileDestroyed(Ref<AbstractTile> tile) {
  LaunchAddScore();
  OnTileDestroyed(AsPlayable(), tile);
}

void AbstractBoardPiece::LaunchAddScore() {
  // The multiplier's bonus is added to every announcement, so a cell worth nothing makes none.
  if (pointsOnTileDestroyed != 0) OnAddScore(pointsOnTileDestroyed);
}

void AbstractBoardPiece::BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect) {
  OnBoardPieceHitByDestroyEffect(destroyEffect);
}

std::string AbstractBoardPiece::ToString() const {
  const Vec3 at = LocalPosition();
  return fmt::format("[AbstractBoardPiece: Tile={}, BoardPosition={}, LocalPosition=({}, {}, {})",
                     _tile ? _tile->ToString() : "", BoardPosition.ToString(), at.x, at.y, at.z);
}

}  // namespace quillmoor
