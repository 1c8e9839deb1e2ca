/*
 * Collects an item once it rests on an exit. Placement, a change of movement, a player's move and
 * becoming destructible all lead to CollectIfArrived, which asks IsExit about the current cell.
 * StartCollectionFlow then waits for the registered actions, or for a short delay if there are
 * none, and calls Destroy. The flag _hasReachedDestination ties this together: TileDestroy does
 * nothing until it is set.
 */
#include "game/match3/obstacles/drops/DropTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/spawning/TileDespawnerBehaviour.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

namespace {

/// The walks along links are bounded, since portals can join them into a ring.
constexpr int kLongestColumn = 100;

// True once the links run out with nothing but empty cells on the way. A ring of empty cells ends
// at the step limit and counts as false.
bool HasOnlyHolesBelow(Ref<Match3BoardPiece> piece) {
  for (int step = 0; step < kLongestColumn; ++step) {
    piece = piece->BottomLink();
    if (!piece) return true;
    if (!piece->IsEmpty()) return false;
  }
  return false;
}

bool IsAtOrBelowDropGoal(Ref<Match3BoardPiece> piece) {
  // A piece with nothing above it is turned down at once, even if it is a goal itself.
  if (!piece->Top()) return false;
  for (int step = 0; piece && step < kLongestColumn; ++step, piece = piece->Top()) {
    if (piece.Is<DropGoalBoardPiece>()) return true;
  }
  return false;
}

}  // namespace

ENGINE_DESCRIBE(DropTile) {
  ENGINE_FIELDS(destroyOnBoardLimit, destroyOnManualLimit, destroyOnColumnLimit,
                delayForDestruction);
}

void DropTile::Awake() {
  Base::Awake();
  ++aliveDropTiles;
  // Called for starting as well as stopping; HasTileReachedDestination turns a moving tile away.
  // Both handlers react to this tile alone.
  OnTileMovingChanged.Add(this, [this](Ref<AbstractTile> tile) {
    if (tile.Get() == this) CollectIfArrived();
  });
  Match3TurnDirector::OnNewMove.Add(this,
                                    [this](Ref<AbstractTile> first, Ref<AbstractTile> second) {
                                      if (first.Get() == this || second.Get() == this)
                                        CollectIfArrived();
                                    });
}

void DropTile::OnDestroy() {
  --aliveDropTiles;
  Base::OnDestroy();
}

void DropTile::InitComponent() {
  Base::InitComponent();
  canBeHitByInGameBoosts = false;
  // Overwrites the configured value: holes below count as an exit only on a board where no piece
  // has a despawner.
  destroyOnColumnLimit = std::ranges::none_of(boardRenderer()->pieces, [](const auto& piece) {
    return piece && piece->tileDespawnerBehaviour;
  });
  StartRoutine(CheckOncePlaced());
}

Routine DropTile::CheckOncePlaced() {
  while (!BoardPiece()) co_await NextFrame();
  CollectIfArrived();
}

void DropTile::OnIsDestructibleChanged(bool, bool isDestructible) {
  if (isDestructible) CollectIfArrived();
}

bool DropTile::IsExit(Ref<Match3BoardPiece> piece) {
  // This comes first, so a piece with this portal flag is no exit even at the bottom edge.
  if (piece->portalBehavior && piece->portalBehavior->isExitFromBoard) return false;
  const auto despawner = piece->tileDespawnerBehaviour;
  if (despawner && despawner->WillConsumeTile(this)) return true;
  if (piece.Is<DropperCollectorBoardPiece>()) return true;
  if (destroyOnBoardLimit &&
      (!piece->Bottom() || (destroyOnColumnLimit && HasOnlyHolesBelow(piece))))
    return true;
  return destroyOnManualLimit && IsAtOrBelowDropGoal(piece);
}

bool DropTile::HasTileReachedDestination() {
  if (isBeingCollected) return true;
  if (IsMoving() || !BoardPiece()) return false;
  // Stores the answer as well as returning it, and WillBeDestroyed, HasDelayedAction and
  // TileDestroy read it. While the tile moves or has no cell, the old value stays.
  return _hasReachedDestination = IsExit(BoardPiece());
}

void DropTile::CollectIfArrived() {
  if (HasTileReachedDestination()) StartCollectionFlow();
}

void DropTile::StartCollectionFlow() {
  // Keeps a second trigger from starting the flow again while the delay or the actions run.
  if (isBeingCollected) return;
  SetIsUserMoveable(false);
  isBeingCollected = _hasReachedDestination;
  if (_actionsBeforeDestroy.empty()) {
    StartRoutine(DestroyAfterDelay());
    return;
  }
  // Walks a copy, since an action may add to the list or bring about the destruction. With three
  // actions of which two return true, the count stands at 2 until the third reports later and
  // makes it 3.
  for (const DropAction& action : std::vector(_actionsBeforeDestroy)) {
    if (action(this)) FinishOneActionBeforeDestroy();
  }
}

Routine DropTile::DestroyAfterDelay() {
  co_await Seconds(delayForDestruction);
  Destroy();
}

void DropTile::FinishOneActionBeforeDestroy() {
  if (++_finishedActions < _actionsBeforeDestroy.size()) return;
  _finishedActions = 0;
  Destroy();
}

void DropTile::TileDestroy(bool, bool, bool, bool) {
  if (!_hasReachedDestination || _isInFinalDestroyStage) return;
  // The caller's choices are ignored: there is no effect, but points and both sounds are on.
  Base::TileDestroy(false, true, true, true);
  OnDropTileReachedDestination(this);
}

void DropTile::ForceTileDestroy(bool useEffect, bool usePoints, bool useSound,
                                bool useBulkFxSound) {
  // Marks the tile as arrived wherever it is, because TileDestroy turns away a tile without this
  // flag.
  _hasReachedDestination = true;
  Base::ForceTileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

}  // namespace quillmoor
