/*
 * Collects the moves and tile destructions that others ask for and settles them at the end of a
 * frame, in a fixed order: destroyed tiles, moves, notices of created tiles, then removal of the
 * tile objects. A tile with a pending action is held back and looked at again on each pass until
 * the action is done. Destructions asked for during a pass wait for the next one, while moves are
 * played until the pool is empty. Gravity runs apart from this loop, in `LateUpdate`, from the
 * showing of a board to its hiding.
 */
#include "game/match3/flow/Match3TurnDirector.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/turns/MovesController.h"
#include "game/match3/flow/turns/TurnLog.h"
#include "game/match3/matching/gravity/GravityStepsController.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {
namespace {

// The cell's own listeners hear of the tile while it still lies there; the general event follows
// once it has left. Auxiliary tiles raise neither event, but their graphics and their cell are
// still cleared.
void Announce(Ref<AbstractTile> tile) {
  if (const Ref<TileGraphicController> graphics = tile->tileGraphicController) {
    graphics->DestroyTileRenderer();
    graphics->SpawnDestroyRenderer();
  }
  const bool isAuxiliary = tile.Is<AuxiliarTile>();
  if (tile->IsOnItsPiece()) {
    const Ref<Match3BoardPiece> cell = tile->BoardPiece();
    if (!isAuxiliary) cell->RaiseEventTileDestroyed(tile);
    // A listener may already have put something else there.
    if (cell->Tile() == tile) cell->RemoveTile();
  }
  if (!isAuxiliary) Match3TurnDirector::OnAnyTileDestroyed(tile);
}

}  // namespace

ENGINE_DESCRIBE(Match3TurnDirector) {
  ENGINE_FIELDS(movesController, tilesDestroyedController, gravityStepsController);
}

// Meant to be called once, since each call starts another turn loop.
void Match3TurnDirector::InitComponent() {
  _isInitialized = true;
  StartRoutine(CheckAllTurns());
  Match3Logic::OnShowBoard.Add(this, &Match3TurnDirector::HandleOnShowBoard);
  Match3Logic::OnHideBoard.Add(this, &Match3TurnDirector::HandleOnHideBoard);
}

void Match3TurnDirector::NewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2) {
  _movesPool.push_back({tile1, tile2});
}

// Requests made before `InitComponent` are dropped, whereas `NewMove` keeps its moves until the
// loop starts.
void Match3TurnDirector::NewDestroyTile(Ref<AbstractTile> tile) {
  if (_isInitialized) _tilesToDestroy.push_back(tile);
}

void Match3TurnDirector::LockMoveTurn(ObjectRef sender, TurnStates turnType, int priority,
                                      Action<> action) {
  movesController->LockMoveTurn({turnType, priority, sender, std::move(action)});
}

// A lock is given up by its sender and turn type together, so pass the same pair that took it.
void Match3TurnDirector::UnlockMoveTurn(ObjectRef sender, TurnStates turnType) {
  movesController->UnlockMoveTurn(sender, turnType);
}

void Match3TurnDirector::LockDestroyTurn(ObjectRef sender, TurnStates turnType, int priority,
                                         Action<> action) {
  tilesDestroyedController->LockDestroyTurn({turnType, priority, sender, std::move(action)});
}

// Listeners are guarded one tile at a time: an error that ended this loop would freeze the level.
Routine Match3TurnDirector::CheckAllTurns() {
  while (true) {
    co_await EndOfFrame();
    // Each list is taken whole and left empty, so that listeners can add tiles during the pass
    // without disturbing the loops over it.
    const TileList destroyed = std::exchange(_tilesToDestroy, {});
    const TileList created = std::exchange(_tilesCreated, {});
    TileList toRemove = TakeTilesWithFinishedActions();

    if (!destroyed.empty()) TilesDestroyed(destroyed, toRemove);
    // This can last many frames, and the created tiles are announced only afterwards.
    if (HasMoves()) co_await PlayMoves();
    for (const Ref<AbstractTile>& tile : created) {
      if (tile) Guarded("OnTileCreated", [&] { OnTileCreated(tile); });
    }
    // Checked again because frames may have passed since the tiles were sorted: one may be gone by
    // now, or have gained a pending action that its object must outlive.
    for (const Ref<AbstractTile>& tile : toRemove) {
      if (!tile) continue;
      tile->GetPendingAction() ? _tilesWithPendingActions.push_back(tile)
                               : Destroy(tile->sceneObject);
    }
    co_await NextFrame();
  }
}

TileList Match3TurnDirector::TakeTilesWithFinishedActions() {
  TileList finished;
  // The old list is moved out first, since tiles still waiting are pushed back into the member
  // during the loop. Of three tiles, one gone, one finished and one still busy, the first is
  // dropped, the second returned and the third kept.
  for (const Ref<AbstractTile>& tile : std::exchange(_tilesWithPendingActions, {})) {
    if (tile) (tile->GetPendingAction() ? _tilesWithPendingActions : finished).push_back(tile);
  }
  return finished;
}

void Match3TurnDirector::TilesDestroyed(const TileList& destroyed, TileList& toRemove) {
  for (const Ref<AbstractTile>& tile : destroyed) {
    if (tile) Guarded("OnAnyTileDestroyed", [&] { Announce(tile); });
  }
  // Starts only after the whole batch has been announced, so its actions come after every
  // listener's.
  tilesDestroyedController->StartDestroyController();
  // One flag serves the batch: three tiles that free cells restart the quiet period once.
  bool freesCells = false;
  for (const Ref<AbstractTile>& tile : destroyed) {
    if (!tile) continue;
    // A tile leaves its cell here, or when its object goes.
    freesCells = freesCells || tile->BoardPiece();
    // Catches a tile still on its cell, for instance when a listener's error cut its announcement
    // short.
    if (tile->IsOnItsPiece()) tile->BoardPiece()->RemoveTile();
    (tile->GetPendingAction() ? _tilesWithPendingActions : toRemove).push_back(tile);
  }
  // A freed cell changes the board even when nothing else moves, as when an obstacle's stand-in
  // tiles go at the end of its exit. The quiet period starts over, so that the tiles at rest,
  // which look below them only every so often, fall in before the board is called stable.
  if (freesCells) {
    if (const auto logic = Match3Manager::CurrentLogic()) logic->TryCheckStableBoard();
  }
  if (TurnLog::ShowsDestruction()) Log::Info("TILES DESTROYED FINISHED");
}

Routine Match3TurnDirector::PlayMoves() {
  while (HasMoves()) {
    const NewMoveData move = _movesPool.front();
    Guarded("OnNewMove", [&] { OnNewMove(move.srcTile, move.dstTile); });
    co_await movesController->StartMovesController();
    // The move stays in the pool until its turn has finished. Moves added meanwhile go to the
    // back, so the front is still the one just played.
    _movesPool.pop_front();
    if (TurnLog::ShowsMoves()) Log::Info("NEW MOVE FINISHED");
  }
}

// Takes the list by value, as the routine outlives the call. Tiles are handled in turn: one that
// stays pending for three frames is asked three times before the next is looked at.
Routine Match3TurnDirector::WaitForPendingActions(TileList destroyList) {
  co_await NextFrame();
  for (const Ref<AbstractTile>& tile : destroyList) {
    while (tile && tile->GetPendingAction()) {
      tile->ManagePendingActionExit();
      co_await NextFrame();
    }
  }
}

void Match3TurnDirector::HandleOnShowBoard() {
  _updateGravity = true;
  gravityStepsController->InitComponent();
}

// Gravity stops before the listeners are told.
void Match3TurnDirector::HandleOnHideBoard() {
  _updateGravity = false;
  OnHideBoard();
}

// Does not depend on the turn loop, so gravity steps go on while that loop waits for a move to
// finish.
void Match3TurnDirector::LateUpdate() {
  if (_updateGravity && gravityStepsController) gravityStepsController->GravitySteps();
}

}  // namespace quillmoor
