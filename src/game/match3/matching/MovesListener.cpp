/*
 * Counts moves as they are made and spends them when the board is next stable, one period for each
 * run of the owner's action.
 */
#include "game/match3/matching/MovesListener.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"

namespace quillmoor {

ENGINE_DESCRIBE(MovesListener) {}

void MovesListener::Init(const EventPriority& priority, int movesToEvent, bool accumulate) {
  SetMovesToEvent(movesToEvent);
  _accumulateMoves = accumulate;
  Match3Manager::Instance()->logic->AddToPrioritizedStableBoard(priority,
                                                                {this, &Self::OnStableBoardAction});
}

void MovesListener::Start() { Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove); }

void MovesListener::HandleOnNewMove() {
  ++totalMoves;
  _countMovesCompleted = _accumulateMoves ? _countMovesCompleted + 1 : 1;
  OnNewMove();
}

void MovesListener::OnStableBoardAction(Action<> finish) {
  bool hasRun = false;
  // With a period of 3 and a count of 4, the action runs once and 1 move stays towards the next. A
  // period is used up even when no action is set.
  while (_countMovesCompleted >= _movesToEvent) {
    _countMovesCompleted -= _movesToEvent;
    if (!OnStableBoardMovesCompleted) continue;
    hasRun = true;
    OnStableBoardMovesCompleted(finish);
  }
  // No action was handed `finish`, so it has to be called here.
  if (!hasRun) finish();
}

}  // namespace quillmoor
