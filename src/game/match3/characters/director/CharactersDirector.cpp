/*
 * Shares out turns among the board actors. AskForTurn files a reservation in a pool sorted by
 * priority and wakes ActionsExcuter, which makes one StartDueActions pass a frame until the pool
 * is empty. A started reservation moves to _running and stays there until FinishAction or
 * HandleOnCharacterDone reports it done through Finish. What a pass may start depends on three
 * shared values, actionsExecuting, currentActionPriority and actionBlocksFlow, so a turn that is
 * not reported done holds back those of other priorities.
 */
#include "game/match3/characters/director/CharactersDirector.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"

namespace quillmoor {

ENGINE_DESCRIBE(ActionReservation) {}
ENGINE_DESCRIBE(CharactersDirector) {}

bool ActionReservation::GetIfWaitForStableBoard() const {
  // A reservation whose behaviour is gone does not wait for the board.
  return behaviour && behaviour->WaitForStableBoardToDoAction();
}

void CharactersDirector::Awake() {
  CharacterBehaviour::OnCharacterDone.Add(this, &CharactersDirector::HandleOnCharacterDone);
  Match3Logic::OnStableBoard.Add(this, &CharactersDirector::HandleOnStableBoard);
}

void CharactersDirector::OnDestroy() {
  // Both events are static and outlive the director, so its handlers must be taken off here.
  RemoveAll(this, CharacterBehaviour::OnCharacterDone, Match3Logic::OnStableBoard);
  StopAllRoutines();
}

bool CharactersDirector::IsBoardStable() const {
  const auto logic = Match3Manager::CurrentLogic();
  // Without a logic the board counts as moving, so reservations that need it still stay in the
  // pool.
  return logic && logic->IsBoardStable();
}

void CharactersDirector::ActionAdderToPool(Shared<ActionReservation> reservation) {
  // Looks for the first strictly greater priority, so equals keep the order in which they asked: a
  // new 2 in a pool of 1, 2, 5 goes between the 2 and the 5. If none is greater, it goes to the
  // end.
  const auto later = std::ranges::find_if(actionsReservedPool, [&](const auto& waiting) {
    return waiting->priority > reservation->priority;
  });
  actionsReservedPool.insert(later, std::move(reservation));
}

void CharactersDirector::AskForTurn(Shared<ActionReservation> reservation) {
  if (!reservation || !reservation->behaviour) return;
  ActionAdderToPool(std::move(reservation));
  // A routine that is already running reads the pool again on its next pass, so a second one is
  // not needed.
  if (!isCheckingForActions) StartRoutine(ActionsExcuter());
}

void CharactersDirector::InvokeAction(const Action<>& action) {
  // Counted before the call, because the action may report itself done from inside it. An empty
  // action counts as well and still needs its done report.
  ++actionsExecuting;
  if (action) action();
}

void CharactersDirector::HandleOnStableBoard() {
  if (!isCheckingForActions) {
    StartRoutine(ActionsExcuter());
  } else if (!actionBlocksFlow) {
    // The pass that sees the board still runs now, not at the next frame: a move made in between
    // would keep an actor that waits for a still board from its turn for as long as the player
    // keeps moving at once.
    StartDueActions();
  }
}

void CharactersDirector::StartDueActions() {
  std::vector<Shared<ActionReservation>> started;
  for (std::size_t i = 0; i < actionsReservedPool.size(); ++i) {
    const auto reservation = actionsReservedPool[i];
    // The pool ascends, so the first other priority ends the pass. While a 2 runs, a pool of 2, 2,
    // 5 starts both 2s and leaves the 5; a waiting 1 at the front holds back the 2s behind it too.
    if (actionsExecuting > 0 && reservation->priority != currentActionPriority) break;
    // Passed over, not a stop: with nothing running, a 3 may start ahead of a 1 that waits for a
    // still board, and the 1 then waits for the 3 to end.
    if (reservation->GetIfWaitForStableBoard() && !IsBoardStable()) continue;
    currentActionPriority = reservation->priority;
    currentActionReservations.push_back(reservation);
    // Entered in _running, and the block set, before the action is called. An action that finishes
    // at once is then found by Finish; a block set afterwards would have no report left to lift
    // it.
    _running.push_back(reservation);
    started.push_back(reservation);
    if (reservation->actsAlone) actionBlocksFlow = true;
    InvokeAction(reservation->action);
    if (reservation->actsAlone) break;
  }
  // Removal waits until the loop above is over, so that it does not shift that loop's index. It
  // searches by reservation because an action may have changed the pool meanwhile, and runs
  // backwards so that an erase moves only entries already visited.
  for (std::size_t i = actionsReservedPool.size(); i-- > 0;) {
    if (std::ranges::count(started, actionsReservedPool[i]) > 0)
      actionsReservedPool.erase(actionsReservedPool.begin() + i);
  }
}

Routine CharactersDirector::ActionsExcuter() {
  isCheckingForActions = true;
  while (!actionsReservedPool.empty()) {
    while (actionBlocksFlow) co_await NextFrame();
    // The pool may have been emptied while the block held; the pass then does nothing.
    StartDueActions();
    co_await NextFrame();
  }
  // Follows the empty check with no wait between, so a later AskForTurn finds the flag down and
  // starts a new routine.
  isCheckingForActions = false;
}

void CharactersDirector::Finish(std::vector<Shared<ActionReservation>>::iterator running) {
  // Only the turn that ends gives up its count and its block, so that nothing goes below zero
  // and another actor's turn alone keeps the others back.
  --actionsExecuting;
  // Read before the erase, which makes the iterator invalid.
  if ((*running)->actsAlone) actionBlocksFlow = false;
  _running.erase(running);
}

void CharactersDirector::FinishAction(Shared<ActionReservation> reservation) {
  // A second report for the same reservation, or one for a turn still waiting, finds nothing here
  // and changes no count.
  const auto running = std::ranges::find(_running, reservation);
  if (running != _running.end()) Finish(running);
}

void CharactersDirector::DropReservations(Ref<AbstractBaseBehaviour> behaviour) {
  if (!behaviour) return;
  const auto dropped = std::ranges::remove_if(
      actionsReservedPool, [&](const auto& waiting) { return waiting->behaviour == behaviour; });
  // Counted before the erase invalidates the range. The controller is told once for each dropped
  // turn, three calls for three, and only after they have left the pool, so that it may ask again.
  // Turns already running stay and still need their done report.
  const auto count = std::distance(dropped.begin(), dropped.end());
  actionsReservedPool.erase(dropped.begin(), dropped.end());
  for (auto i = count; i > 0; --i) {
    if (behaviour->actionController) behaviour->actionController->HandleOnReservationDropped();
  }
}

Ref<CharactersDirector> CharactersDirector::OfLevel() {
  return ZRGame::IsInstanceValid() ? ZRGame::Instance()->GetComponent<CharactersDirector>()
                                   : nullptr;
}

bool CharactersDirector::DropFirstReservationOf(Ref<AbstractBaseBehaviour> behaviour) {
  const auto director = OfLevel();
  return director && director->DropFirstReservation(behaviour);
}

bool CharactersDirector::DropFirstReservation(Ref<AbstractBaseBehaviour> behaviour) {
  if (!behaviour) return false;
  // The first match is the behaviour's lowest priority, and among equals the one that asked
  // earliest.
  const auto waiting = std::ranges::find_if(actionsReservedPool, [&](const auto& reservation) {
    return reservation->behaviour == behaviour;
  });
  if (waiting == actionsReservedPool.end()) return false;
  actionsReservedPool.erase(waiting);
  if (behaviour->actionController) behaviour->actionController->HandleOnReservationDropped();
  return true;
}

void CharactersDirector::DropReservationsOf(Ref<AbstractBaseBehaviour> behaviour) {
  if (const auto director = OfLevel()) director->DropReservations(behaviour);
}

void CharactersDirector::HandleOnCharacterDone(Ref<CharacterBehaviour> character) {
  // One report ends one turn, the earliest started of that character; two running turns need two
  // reports.
  const auto running = std::ranges::find_if(_running, [&](const auto& reservation) {
    return reservation->behaviour && reservation->behaviour->myCharacterBehaviour() == character;
  });
  if (running != _running.end()) Finish(running);
}

}  // namespace quillmoor
