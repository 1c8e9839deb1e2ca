/*
 * Holds the work that coverers share: their list of cells, the side a hit came from, their place
 * in the world and the auxiliary tiles in their cells. The cell lists have to be filled first,
 * since the centre, the position and the auxiliary tiles are derived from them. GetDirectionOfHit
 * measures from _centerPosition, so that must be set before directions are asked for.
 */
#include "game/match3/obstacles/coverers/BoardCoverer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/specials/crystal/ManualTargetForMagnet.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {
namespace {

constexpr float REMOVE_ALL_HITS_HIT_DELAY = 0.1f;
constexpr Vec3 kInFrontOfTheBoard{0, 0, -0.1f};

}  // namespace

ENGINE_DESCRIBE(BoardCoverer) { ENGINE_FIELDS(_auxiliarTilePrefab); }

Ref<Transform> BoardCoverer::ActiveBoardTransform() {
  return Match3Manager::Instance()->ActiveBoard()->transform;
}

void BoardCoverer::BringInFront(Ref<BoardCoverer> coverer) {
  // The offset adds to the current position, so a second call would move the coverer by another
  // 0.1.
  coverer->transform->SetPosition(coverer->transform->Position() + kInFrontOfTheBoard);
}

Routine BoardCoverer::RemoveAllRemainingHits() {
  // The count is read once, which bounds the loop even if a hit takes nothing off. Three remaining
  // hits land at about 0, 0.1 and 0.2 seconds.
  for (int hits = HitsRemaining(); hits > 0; --hits) {
    HitCover(/*forceDestroy=*/false);
    co_await Seconds(REMOVE_ALL_HITS_HIT_DELAY);
  }
}

TrayHitDirection BoardCoverer::GetDirectionOfHit(Ref<Match3BoardPiece> from) const {
  using enum TrayHitDirection;
  if (!from) return None;
  const Vec2 offset = from->BoardPosition.ToVector2() - _centerPosition;
  // The casts drop fractions, so half a cell off centre counts as level. Over rows 3-4 and columns
  // 5-6 the centre is (3.5, 5.5): a hit from (3,7) is off by (-0.5, 1.5), which becomes (0, 1) and
  // gives Right, while (2,4) becomes (-1, -1) and gives None.
  const int down = static_cast<int>(offset.x), right = static_cast<int>(offset.y);
  if (down == 0 && right != 0) return right > 0 ? Right : Left;
  if (right == 0 && down != 0) return down > 0 ? Bottom : Top;
  return None;
}

void BoardCoverer::AddToCoverer(Ref<Match3BoardPiece> piece) {
  if (!piece) return;
  _coveredPieces.push_back(piece);
  piece->coveredBy = this;
}

void BoardCoverer::RemoveFromCoverer(Ref<Match3BoardPiece> piece) {
  // coveredBy is cleared only if the piece was on this coverer's list.
  if (piece && std::erase(_coveredPieces, piece) > 0) piece->coveredBy = nullptr;
}

Vec2 BoardCoverer::CalculateCenterPosition() const {
  Vec2 sum{};
  for (const auto& piece : _coveredPieces) sum += piece->BoardPosition.ToVector2();
  // An empty list gives zero and avoids a division by zero.
  return _coveredPieces.empty() ? sum : sum / static_cast<float>(_coveredPieces.size());
}

void BoardCoverer::StandOverCoveredPieces() {
  // Needs at least one covered piece. The midpoint is the middle of a rectangle when its cells
  // were added row by row, so that first and last are opposite corners.
  const Vec3 first = _coveredPieces.front()->transform->Position();
  const Vec3 last = _coveredPieces.back()->transform->Position();
  transform->SetPosition((first + last) / 2.f);
}

void BoardCoverer::SpawnAuxiliarTileAndPlaceIt() {
  // Only cells in _affectedPieces get a tile; one that another coverer had already blocked keeps
  // what it has.
  for (const PanelCachedPieceProperties& cell : _affectedPieces) {
    const auto tile = Instantiate(_auxiliarTilePrefab, cell.piece->transform);
    tile->transform->SetLocalPosition(kZero);
    auxiliarTiles.push_back(tile);
    // This takes the place of the cell's former tile, so whoever wants that tile back must have
    // stored it before.
    cell.piece->SetTile(tile);
    cell.piece->SetIsEmpty(false);
    if (tile->gravity) tile->gravity->SetAffectedByGravity(false);
    tile->SetCantBeTarget(false);
    tile->SetUpAuxiliarTileBoardCoverer(this);
    if (_isMagnetPriority) tile->GetOrAddComponent<ManualTargetForMagnet>()->LoadOwnerTile();
  }
}

}  // namespace quillmoor
