/*
 * Takes away and gives back the player's ability to move board pieces while a tutorial runs. The
 * public lock and unlock calls start routines that take turns through one busy flag, so a release
 * asked for during a lock waits until that lock is complete. Locking first lets the board settle,
 * then walks the cells and remembers each piece it froze; unlocking consults that list, so pieces
 * that were immovable for other reasons stay so. Layer and sorting changes are kept in separate
 * lists of movers, which undo them on reset. The board data is captured by a lock, and until then
 * the cell operations do nothing.
 */
#include "game/tutorials/board/TutorialBoardTilesLayerController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/tutorials/board/TutorialBoardController.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialBoardTilesLayerController) {
  ENGINE_FIELDS(_tileLayerPrefab, _backgroundPrefab, _distanceFromCamera,
                _tutorialTileLayersContent, _backgroundContent);
}

namespace {

/// Settled: stable, and neither shuffling nor settling after a shuffle.
bool IsBoardSettled() {
  // A missing manager, logic or shuffle controller counts as settled; otherwise the loop that
  // waits on this result would never end.
  const auto manager = Match3Manager::Current();
  if (!manager) return true;
  if (manager->logic && !manager->logic->IsBoardStable()) return false;
  const auto shuffle = manager->boardShuffleController;
  return !shuffle || (!shuffle->isBoardReshuffling && !shuffle->isBoardPostShuffleStabilizing);
}

}  // namespace

void TutorialBoardTilesLayerController::LockAll(bool applyDarkness, bool force) {
  // With the object inactive the request is dropped, not kept for later.
  if (sceneObject->ActiveInHierarchy()) StartRoutine(LockAllLogic(applyDarkness, force));
}

void TutorialBoardTilesLayerController::UnlockAll() {
  if (sceneObject->ActiveInHierarchy()) StartRoutine(UnlockAllLogic());
}

void TutorialBoardTilesLayerController::UnlockTiles(
    std::vector<TutorialTileLayerInfo> unlockTiles,
    std::vector<TutorialTileLayerInfo> highlightTiles) {
  // Both lists are moved into the routine, which owns them while it waits its turn, so the
  // caller's lists may go away meanwhile.
  if (sceneObject->ActiveInHierarchy())
    StartRoutine(UnlockTilesLogic(std::move(unlockTiles), std::move(highlightTiles)));
}

void TutorialBoardTilesLayerController::UnlockAllTiles() {
  if (sceneObject->ActiveInHierarchy()) StartRoutine(UnlockAllTilesLogic());
}

Routine TutorialBoardTilesLayerController::LockAllLogic(bool /*applyDarkness*/, bool force) {
  while (_lockProcessing) co_await NextFrame();
  // Nothing suspends between the end of the wait and this line, so two waiting routines cannot
  // both get through.
  _lockProcessing = true;
  const auto manager = Match3Manager::Current();
  const Ref<Board> board = manager ? manager->ActiveBoard() : nullptr;
  // A repeated, unforced lock on the same board keeps the captured data; a new board or a forced
  // lock captures it afresh. Movement is locked either way.
  if (!force && _activeBoard && _activeBoard == board) {
    LockCurrentLayer(false);
  } else {
    _activeBoard = board;
    _activeBoardData = manager ? manager->gameBoard() : nullptr;
  }
  // The busy flag stays up until this nested routine ends, so an unlock cannot slip in between the
  // wait for a settled board and the freezing of its pieces.
  StartRoutine(LockAllBoardTilesMovement());
  while (_lockingMovement) co_await NextFrame();
  _lockProcessing = false;
}

Routine TutorialBoardTilesLayerController::LockAllBoardTilesMovement() {
  // Raised before the first suspension, because LockAllLogic tests it right after starting this
  // routine.
  _lockingMovement = true;
  do {
    // Waits for at least one end of frame, even when the board is already settled.
    co_await EndOfFrame();
  } while (!IsBoardSettled());
  if (_activeBoardData) {
    for (int col = 0; col < _activeBoardData->numColumns; ++col)
      for (int row = 0; row < _activeBoardData->numRows; ++row) LockBoardTileMovement(row, col);
  }
  _lockingMovement = false;
}

Routine TutorialBoardTilesLayerController::UnlockTilesLogic(
    std::vector<TutorialTileLayerInfo> unlockTiles,
    std::vector<TutorialTileLayerInfo> highlightTiles) {
  while (_lockProcessing) co_await NextFrame();
  _lockProcessing = true;
  // With nothing to unlock, the highlight list is ignored as well.
  if (!unlockTiles.empty()) {
    LockCurrentLayer(false);
    for (const TutorialTileLayerInfo& cell : unlockTiles) {
      ResetBoardTile(cell.row, cell.col);
      UnlockBoardTileMovement(cell.row, cell.col);
    }
    for (const TutorialTileLayerInfo& cell : highlightTiles) HighlightBoardTile(cell.row, cell.col);
  }
  _lockProcessing = false;
}

Routine TutorialBoardTilesLayerController::UnlockAllLogic() {
  while (_lockProcessing) co_await NextFrame();
  _lockProcessing = true;
  // Its routine takes its turn once this one is done.
  StartRoutine(UnlockAllTilesLogic());
  // Movement comes back here, ahead of the queued routine, which then finds the list of frozen
  // pieces empty and is left with the layers to restore.
  UnLockAllBoardTilesMovement();
  _lockProcessing = false;
}

Routine TutorialBoardTilesLayerController::UnlockAllTilesLogic() {
  while (_lockProcessing) co_await NextFrame();
  _lockProcessing = true;
  if (_activeBoardData) {
    for (int row = 0; row < _activeBoardData->numRows; ++row) {
      for (int col = 0; col < _activeBoardData->numColumns; ++col) {
        if (!_activeBoardData->Item(row, col)) continue;
        ResetBoardTile(row, col);
        UnlockBoardTileMovement(row, col);
      }
    }
    // The loop reaches only pieces still on the board; this also restores and drops movers whose
    // piece has left its cell.
    ResetAllLayers();
    ResetAllSortingLayers();
  }
  _lockProcessing = false;
}

// Gives null for a cell off the board, an empty cell or no captured board, so callers can pass any
// coordinates. With 9 rows, row 8 is looked up and row 9 gives null.
Ref<AbstractTile> TutorialBoardTilesLayerController::GetBoardTile(int row, int col) const {
  if (!_activeBoardData || row < 0 || col < 0 || row >= _activeBoardData->numRows ||
      col >= _activeBoardData->numColumns)
    return nullptr;
  const auto piece = _activeBoardData->Item(row, col);
  return piece ? piece->Tile() : nullptr;
}

void TutorialBoardTilesLayerController::LockBoardTileMovement(int row, int col) {
  const auto tile = GetBoardTile(row, col);
  // Pieces already immovable are not recorded, so a second lock adds no duplicates and a later
  // unlock leaves them alone.
  if (!tile || !tile->IsUserMoveable()) return;
  tile->SetIsUserMoveable(false);
  _lockedMoveableBoardTiles.push_back(tile);
}

void TutorialBoardTilesLayerController::UnlockBoardTileMovement(int row, int col) {
  const auto tile = GetBoardTile(row, col);
  if (!tile || tile->IsUserMoveable()) return;
  // The search is by piece, not by cell, so a frozen piece that has since fallen elsewhere is
  // released from its current cell.
  const auto found = std::ranges::find(_lockedMoveableBoardTiles, tile);
  if (found == _lockedMoveableBoardTiles.end()) return;
  tile->SetIsUserMoveable(true);
  _lockedMoveableBoardTiles.erase(found);
}

void TutorialBoardTilesLayerController::ResetBoardTile(int row, int col) {
  const auto tile = GetBoardTile(row, col);
  if (!tile) return;
  if (const auto mover = std::ranges::find(_layerMovers, tile, &TileGraphicsLayerMover::tile);
      mover != _layerMovers.end()) {
    mover->ResetLayers();
    _layerMovers.erase(mover);
  }
  if (const auto mover = std::ranges::find(_graphicsMovers, tile, &TileGraphicsSortingMover::tile);
      mover != _graphicsMovers.end()) {
    mover->ResetGraphicsSortings();
    _graphicsMovers.erase(mover);
  }
}

// Acts at once, without waiting for the busy flag as the routines do.
void TutorialBoardTilesLayerController::UnlockTile(int row, int col) {
  ResetBoardTile(row, col);
  UnlockBoardTileMovement(row, col);
}

void TutorialBoardTilesLayerController::LockTile(int row, int col) {
  const bool highlighted = TutorialBoardController::IsInstanceValid() &&
                           TutorialBoardController::Instance()->IsHighlightedTile(row, col);
  if (!highlighted) DarkenBoardTile(row, col);
}

// The scrim's holes show which cells matter, so these only look the pieces up.
void TutorialBoardTilesLayerController::DarkenBoardTile(int row, int col) {
  GetBoardTile(row, col);
}
void TutorialBoardTilesLayerController::HighlightBoardTile(int row, int col) {
  GetBoardTile(row, col);
}
void TutorialBoardTilesLayerController::DarkenTiles(
    const std::vector<TutorialTileLayerInfo>& cells) {
  for (const TutorialTileLayerInfo& cell : cells) DarkenBoardTile(cell.row, cell.col);
}
void TutorialBoardTilesLayerController::HighlightTiles(
    const std::vector<TutorialTileLayerInfo>& cells) {
  for (const TutorialTileLayerInfo& cell : cells) HighlightBoardTile(cell.row, cell.col);
}

void TutorialBoardTilesLayerController::LockCurrentLayer(bool /*applyDarkness*/) {
  if (!_activeBoardData) return;
  for (int row = 0; row < _activeBoardData->numRows; ++row) {
    for (int col = 0; col < _activeBoardData->numColumns; ++col)
      if (_activeBoardData->Item(row, col)) LockTile(row, col);
  }
}

void TutorialBoardTilesLayerController::ApplyLayerInBoardTile(Ref<AbstractTile> tile,
                                                              std::string_view layer) {
  if (!tile) return;
  // The mover is stored because it is what later puts the layers back; a temporary one would leave
  // nothing for the resets to call.
  _layerMovers.emplace_back(tile);
  _layerMovers.back().ChangeLayers(layer);
}

void TutorialBoardTilesLayerController::ApplySortingLayerInBoardTile(
    Ref<AbstractTile> tile, std::string_view sortingLayer) {
  if (!tile) return;
  // This reference holds only until the list next grows, so no mover may be added before the calls
  // below are done.
  TileGraphicsSortingMover& mover = _graphicsMovers.emplace_back(tile);
  mover.ChangeSortingLayerOnSprites(sortingLayer);
  mover.ChangeSortingLayerOnMeshes(sortingLayer);
  mover.ChangeSortingLayerOnParticles(sortingLayer);
  // Sprites are pushed by 5 but meshes and particles by 20, a difference of 15 between them.
  mover.PushSortingOrdersOnSprites(5);
  mover.PushSortingOrdersOnMeshes(20);
  mover.PushSortingOrdersOnParticles(20);
}

void TutorialBoardTilesLayerController::ResetAllLayers() {
  for (TileGraphicsLayerMover& mover : _layerMovers) mover.ResetLayers();
  _layerMovers.clear();
}

void TutorialBoardTilesLayerController::ResetAllSortingLayers() {
  for (TileGraphicsSortingMover& mover : _graphicsMovers) mover.ResetGraphicsSortings();
  _graphicsMovers.clear();
}

void TutorialBoardTilesLayerController::UnLockAllBoardTilesMovement() {
  if (!_activeBoardData) return;
  for (int col = 0; col < _activeBoardData->numColumns; ++col)
    for (int row = 0; row < _activeBoardData->numRows; ++row) UnlockBoardTileMovement(row, col);
  // Drops entries for pieces no longer found in any cell, so the next lock starts from an empty
  // list.
  _lockedMoveableBoardTiles.clear();
}

// Removes only the layer content object; frozen pieces and changed layers are given back by the
// unlock routines.
void TutorialBoardTilesLayerController::DestroyAll() {
  if (_tutorialTileLayersContent) engine::DestroyImmediate(_tutorialTileLayersContent);
}

}  // namespace quillmoor
