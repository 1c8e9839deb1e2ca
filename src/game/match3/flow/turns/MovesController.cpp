/*
 * Queues the work of a move and runs it phase by phase, with a count of locks that holds each
 * phase open. Queuing a turn takes one lock; whoever finishes the work releases it, or
 * InvokeActions does if the action was skipped or failed. The second controller has neither phases
 * nor locks and runs its list in one go.
 */
#include "game/match3/flow/turns/MovesController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/turns/TurnLog.h"

namespace quillmoor {

bool Turn::Run() const {
  // A sender that was never set does not stop the turn, but one that was set and has been
  // destroyed does. A turn without an action counts as run.
  if (sender.IsAssigned() && !sender) return false;
  return !action || Guarded("an action of a turn", action);
}

ENGINE_DESCRIBE(MovesController) {}

void MovesController::LockMoveTurn(Turn turn) {
  const int locks = ++_locks.at(Index(turn.turnType));
  if (TurnLog::ShowsMoves()) {
    Log::Info("Lock  Move: {} position: {} priority: {} status: {}", TurnLog::NameOf(turn.sender),
              EnumName(turn.turnType), turn.priority, locks);
  }
  _turns.push_back(std::move(turn));
}

void MovesController::UnlockMoveTurn(ObjectRef sender, TurnStates turnType) {
  int& locks = _locks.at(Index(turnType));
  locks = std::max(locks - 1, 0);
  if (TurnLog::ShowsMoves()) {
    Log::Info("Unlock Move: {} position: {} status: {}", TurnLog::NameOf(sender),
              EnumName(turnType), locks);
  }
}

bool MovesController::IsAnyLocked() const {
  return std::ranges::any_of(_locks, [](int locks) { return locks > 0; });
}

Routine MovesController::StartMovesController() {
  co_await NextFrame();
  // The sort is stable and happens once: equal priorities keep their order of arrival, and a turn
  // queued later for a coming phase runs after the sorted ones.
  std::ranges::stable_sort(_turns, {}, &Turn::priority);
  for (const TurnStates phase : kPhases) {
    InvokeActions(phase);
    if (phase == kPhases.back()) _turns.clear();
    do {
      co_await NextFrame();
    } while (IsLocked(phase));
  }
}

void MovesController::InvokeActions(TurnStates turnType) {
  const auto isDue = [turnType](const Turn& turn) { return turn.turnType == turnType; };
  std::vector<Turn> due;
  std::ranges::copy_if(_turns, std::back_inserter(due), isDue);
  // The due turns leave the list before the first one runs, since an action may queue more and so
  // move the vector's storage.
  std::erase_if(_turns, isDue);
  for (const Turn& turn : due) {
    if (!turn.Run()) UnlockMoveTurn(turn.sender, turnType);
  }
}

ENGINE_DESCRIBE(TilesDestroyedController) {}

void TilesDestroyedController::LockDestroyTurn(Turn turn) {
  if (TurnLog::ShowsDestruction()) {
    Log::Info("Action in Destroy: {} position: {} priority: {}", TurnLog::NameOf(turn.sender),
              EnumName(turn.turnType), turn.priority);
  }
  _turns.push_back(std::move(turn));
}

void TilesDestroyedController::StartDestroyController() {
  // The loop runs over the list that was taken out, so an action that queues another cannot
  // disturb it.
  for (const Turn& turn : std::exchange(_turns, {})) turn.Run();
  _turns.clear();
}

}  // namespace quillmoor
