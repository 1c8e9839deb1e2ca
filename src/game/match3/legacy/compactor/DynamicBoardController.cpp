/*
 * Shrinks the board as the moves run down. Each move starts a routine that waits for the limit to
 * take the move, compares the moves left with the turns in `oneUseActions` and, on a match, calls
 * StartAction. That locks the input, picks the next outer line of each reduction and hands the
 * lists to ReduceBoardInSteps, which lets the board come to rest before it clears the cells. Locks
 * are counted in `_inputLocks` and `_hintLocks`, so that OnDisable can give back those of a
 * reduction cut short. InitComponent must run first, as it records the board's size and subscribes
 * the handlers.
 */
#include "game/match3/legacy/compactor/DynamicBoardController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoardReduction) { ENGINE_FIELDS(reduction, relativeStartIndex); }

ENGINE_DESCRIBE(DynamicBoardController) {
  ENGINE_FIELDS(reductions, doActionOnTurns, skipAction, reduceDuration, actionsQueued,
                actionsCounter, originalNumRows, originalNumColumns, wasTileSpawned, spawnedTile);
  ENGINE_METHODS(StartAction);
}

namespace {

bool TileIsBusy(const Ref<Match3BoardPiece>& piece) {
  // A cell without a piece or a tile counts as at rest, so holes already cut in the board do not
  // hold a reduction up.
  if (!piece || piece->IsEmpty()) return false;
  const auto tile = piece->Tile();
  if (!tile) return false;
  if (tile->IsMoving() || tile->isDestroying || tile->isBroken()) return true;
  if (!piece->IsTileSpawner()) return false;
  const auto spawner = piece->GetComponent<TileSpawnerBehavior>();
  return spawner && spawner->isSpawning;
}

}  // namespace

void DynamicBoardController::InitComponent() {
  actionsCounter = 0;
  skipAction = false;
  oneUseActions.clear();
  for (const int turn : doActionOnTurns) oneUseActions.emplace_back(turn);
  canReduceBoard = true;
  // Dropping the old subscriptions first keeps a second InitComponent from adding each handler
  // twice.
  Unsubscribe();
  Match3TurnDirector::OnNewMove.Add(this, &DynamicBoardController::HandleOnNewMove);
  Match3Logic::OnWinGame.Add(this, &DynamicBoardController::HandleOnWinGame);
  TileSpawnerBehavior::OnSpawnedTile.Add(this, &DynamicBoardController::HandleOnSpawnedTile);
  if (const auto manager = Match3Manager::Current()) {
    if (const auto board = manager->gameBoard()) {
      // NextLine counts its lines within this size. If both stay 0 for want of a board, it refuses
      // every side, as 0 > -3 and -1 < 3.
      originalNumRows = board->numRows;
      originalNumColumns = board->numColumns;
    }
  }
}

void DynamicBoardController::Unsubscribe() {
  RemoveAll(this, Match3TurnDirector::OnNewMove, Match3Logic::OnWinGame,
            TileSpawnerBehavior::OnSpawnedTile);
}

void DynamicBoardController::OnDisable() {
  Unsubscribe();
  // The routines that would give the locks back end here, so ReleaseLocks has to do it in their
  // place.
  StopAllRoutines();
  ReleaseLocks();
}

void DynamicBoardController::ReleaseLocks() {
  const auto manager = Match3Manager::Current();
  // One call answers each lock counted. The count runs down even when the manager has gone, so
  // nothing is left over for a later reduction.
  for (; _inputLocks > 0; --_inputLocks) {
    if (manager && manager->tileSwitchInput) manager->tileSwitchInput->EnableInput(this);
  }
  for (; _hintLocks > 0; --_hintLocks) {
    if (manager && manager->hintsController) manager->hintsController->ShowHint(this, true);
  }
}

int DynamicBoardController::RemainingMoves() const {
  const auto manager = Match3Manager::Current();
  const auto moves = manager ? manager->LoseCondition().As<LoseMoves>() : nullptr;
  return moves ? moves->remainingMoves() : -1;
}

void DynamicBoardController::HandleOnNewMove(Ref<AbstractTile>, Ref<AbstractTile>) {
  // Must be stored before the routine starts, since WaitForTheMoveToCount looks for a change from
  // this number.
  _movesBeforeMove = RemainingMoves();
  if (IsActiveAndEnabled()) StartRoutine(DelayedActionLaunch(0));
}

Routine DynamicBoardController::WaitForTheMoveToCount() {
  // The limit takes the move in the last phase of the move's turn; the frames are counted from
  // then, so that the moves left are those after the move.
  const int before = _movesBeforeMove;
  const auto manager = Match3Manager::Current();
  const auto director = manager ? manager->match3TurnDirector : nullptr;
  // `before` is a copy, because another move can overwrite the member during the wait. Without a
  // limit both numbers are -1 and never differ, so the wait ends only when there is no director or
  // it has no moves.
  co_await Until(
      [=, this] { return !director || !director->HasMoves() || RemainingMoves() != before; });
}

void DynamicBoardController::HandleOnWinGame() {
  skipAction = true;
  // No later move starts a turn check; the other two subscriptions last until OnDisable.
  Match3TurnDirector::OnNewMove.RemoveAll(this);
}

void DynamicBoardController::HandleOnSpawnedTile(Ref<AbstractTile> tile) {
  spawnedTile = tile;
  wasTileSpawned = true;
}

Routine DynamicBoardController::DelayedActionLaunch(float delay) {
  if (delay > 0) {
    co_await Seconds(delay);
  } else {
    co_await WaitForTheMoveToCount();
    co_await Frames(3);
  }
  if (std::exchange(skipAction, false)) co_return;
  // Without a limit of moves there is no turn to act on.
  const int left = RemainingMoves();
  if (left < 0) co_return;
  for (OneUseAction& action : oneUseActions) {
    // With 12 moves left, only an entry for 12 that has not acted starts a reduction. `hasActed`
    // keeps it from running again should the count be 12 once more.
    if (action.turnToAct != left || action.hasActed) continue;
    actionsQueued = 1;
    StartAction(1);
    action.hasActed = true;
  }
}

void DynamicBoardController::StartAction(int actionsToLaunch) {
  const auto manager = Match3Manager::Current();
  if (manager && manager->tileSwitchInput) {
    manager->tileSwitchInput->DisableInput(this);
    ++_inputLocks;
  }
  // Must be set before GetBoardPiecesToBeDestroyed, which makes one list per action queued. The
  // lines are picked, and their counts moved on, right here, although the cells are cleared only
  // after the waits.
  actionsQueued = actionsToLaunch;
  ++actionsCounter;
  StartRoutine(ReduceBoardInSteps(GetBoardPiecesToBeDestroyed()));
}

std::vector<ToDestroyListsContainer> DynamicBoardController::GetBoardPiecesToBeDestroyed() {
  std::vector<ToDestroyListsContainer> containers;
  for (int i = 0; i < actionsQueued; ++i) {
    ToDestroyListsContainer& step = containers.emplace_back();
    // Taken by reference because NextLine moves the count on: with two steps queued, the second
    // gets the line after the first. The lines of all sides share one list and go together, while
    // `reduceKind` ends up as that of the last side.
    for (BoardReduction& reduction : reductions) {
      const PieceList line = NextLine(reduction);
      step.toDestroyPieces.insert(step.toDestroyPieces.end(), line.begin(), line.end());
      step.reduceKind = reduction.reduction;
    }
  }
  return containers;
}

PieceList DynamicBoardController::NextLine(BoardReduction& reduction) const {
  PieceList line;
  const auto manager = Match3Manager::Current();
  const auto board = manager ? manager->gameBoard() : nullptr;
  if (!board) return line;
  const int rows = originalNumRows, cols = originalNumColumns;
  const int s = reduction.relativeStartIndex;
  int row = -1, col = -1;
  switch (reduction.reduction) {
    case ReduceKind::TopToBottom:
      // With nine rows, s = 6 still takes row 6, and s = 7 is refused.
      if (s > rows - 3) return line;
      row = s;
      break;
    case ReduceKind::BottomToTop:
      // With nine rows, s = 5 takes row 3; s = 6 would leave 8 - 6 = 2 and is refused, so rows 0
      // to 2 stay.
      if (rows - 1 - s < 3) return line;
      row = rows - 1 - s;
      break;
    case ReduceKind::LeftToRight:
      if (s > cols - 3) return line;
      col = s;
      break;
    case ReduceKind::RightToLeft:
      if (cols - 1 - s < 3) return line;
      col = cols - 1 - s;
      break;
    case ReduceKind::None:
      return line;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Just one of `row` and `col` is set; the other is -1 and lets its axis run in full. Cells
      // already cleared by another side hold no piece and are passed over.
      if ((row >= 0 && r != row) || (col >= 0 && c != col) || !board->IsValidPos(r, c)) continue;
      if (const auto piece = board->Item(r, c)) line.push_back(piece);
    }
  }
  // The count moves on even if the line turned out empty, so the next step still goes one further
  // in.
  ++reduction.relativeStartIndex;
  return line;
}

bool DynamicBoardController::IsBoardAtRest() {
  const auto manager = Match3Manager::Current();
  const auto board = manager ? manager->gameBoard() : nullptr;
  if (!board) return true;
  for (int r = 0; r < board->numRows; ++r) {
    for (int c = 0; c < board->numColumns; ++c) {
      if (TileIsBusy(board->Item(r, c))) return false;
    }
  }
  return true;
}

Routine DynamicBoardController::ReduceBoardInSteps(
    std::vector<ToDestroyListsContainer> containers) {
  if (const auto manager = Match3Manager::Current()) {
    if (manager->logic) manager->logic->SetStabilityCooldownTimer(1.0f);
    if (manager->hintsController) {
      manager->hintsController->StopHintTiles(this, true);
      ++_hintLocks;
    }
  }
  int step = static_cast<int>(containers.size()) - 1;
  co_await Until([] { return canReduceBoard; });
  if (wasTileSpawned) {
    // A tile that has landed or gone before it was seen moving is not waited for.
    co_await Until([this] { return !spawnedTile || spawnedTile->IsMoving() || IsBoardAtRest(); });
    wasTileSpawned = false;
  }
  co_await NextFrame();
  // Nothing is cleared until this wait is over. Rest is not checked again between the steps.
  co_await Until(&IsBoardAtRest);

  for (; step >= 0; --step) {
    co_await Seconds(reduceDuration);
    const auto manager = Match3Manager::Current();
    const auto board = manager ? manager->gameBoard() : nullptr;
    for (const auto& piece : containers[step].toDestroyPieces) {
      // NextLine lists only pieces that exist, so an empty reference here is one that went during
      // the waits.
      if (!piece) continue;
      const BoardCoord cell = piece->BoardPosition;
      piece->DisableBoardPiece(true);
      // A corner piece shared by a row and a column of one step is listed twice; the second time
      // its cell is already null. The comparison also spares a cell that holds another piece by
      // now.
      if (board && board->IsValidPos(cell) && board->Item(cell) == piece)
        board->SetItem(cell, nullptr);
    }
  }

  co_await NextFrame();
  // Raised after the cells are cleared, so the borders are worked out from the smaller board.
  Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
  if (const auto manager = Match3Manager::Current()) {
    // Each reduction gives back one lock, so another one under way keeps its own.
    if (_inputLocks > 0 && manager->tileSwitchInput) {
      --_inputLocks;
      manager->tileSwitchInput->EnableInput(this);
    }
    if (manager->logic) manager->logic->TryCheckStableBoard();
  }
  co_await Seconds(3);
  if (const auto manager = Match3Manager::Current(); manager && manager->hintsController) {
    if (_hintLocks > 0) {
      --_hintLocks;
      manager->hintsController->ShowHint(this, true);
    }
  }
}

}  // namespace quillmoor
