/*
 * Counts a board actor's turn down in player moves and asks for its act when the count runs out. A
 * move reaches HandleOnNewMove, which takes a lock on the turn director and leaves it a callback
 * that runs ManageAction; that asks through the base class and adds the next interval to the
 * count. Moves made while the actor acts are counted too, and an act that falls due meanwhile is
 * asked for through DelayedManageAction, from Enable or when the action finishes. Awake has to run
 * first, as it sets the count and joins events shared by all actors.
 */
#include "game/match3/actors/controllers/TurnActionController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"

namespace quillmoor {

ENGINE_DESCRIBE(TurnActionController) {
  ENGINE_FIELDS(repeatActionInvokeMaxTimes, waitNturnsBeforeFirstActionInvocation,
                desactivatedOnWinGame, doActionAfterTurns);
}

namespace {

Ref<UICounterPanel> PanelOf(const Ref<AbstractBaseBehaviour>& behaviour) {
  return behaviour ? behaviour->uiCounterPanel : nullptr;
}

}  // namespace

void TurnActionController::Awake() {
  AbstractActionController::Awake();
  isActive = true;
  hasEarlyActivation = false;
  isCharActing = false;
  isWaitingToManageAction = false;
  // The extra moves count only towards the first act: with an interval of 3 and 2 extra moves it
  // falls due after 5 moves, and the next one 3 moves later.
  countUntilNextMove = doActionAfterTurns + waitNturnsBeforeFirstActionInvocation;
  if (repeatActionInvokeMaxTimes > 0) actionsLaunched = repeatActionInvokeMaxTimes;
  VeltrinBaseBehaviour::OnInputEnabledEarly.Add(this, &Self::HandleOnInputEnabledEarly);
  AbstractBaseBehaviour::OnActionStarted.Add(this, &Self::HandleOnActionStarted);
  AbstractBaseBehaviour::OnActionFinished.Add(this, &Self::HandleOnOwnActionFinished);
}

void TurnActionController::OnDestroy() {
  AbstractActionController::OnDestroy();
  // These events belong to the classes and not to one actor, so they outlive this controller and
  // its handlers have to come off here.
  RemoveAll(this, VeltrinBaseBehaviour::OnInputEnabledEarly,
            AbstractBaseBehaviour::OnActionStarted);
  AbstractBaseBehaviour::OnActionFinished.Remove(this, &Self::HandleOnOwnActionFinished);
  RemoveAll(this, Match3TurnDirector::OnNewMove, Match3Logic::OnWinGame);
  StopAllRoutines();
}

// Hands out a copy, so a caller that changes its fields leaves the character's condition as it
// was. Null when there is no character, condition or pair.
Shared<DestroyTilesPair> TurnActionController::GetTilePairIfExists() {
  const auto character = baseBehaviour ? baseBehaviour->myCharacterBehaviour() : characterBehaviour;
  if (!character || !character->destroyTilesCondition) return nullptr;
  const auto& pair = character->destroyTilesCondition->tilePair;
  return pair ? MakeShared<DestroyTilesPair>(*pair) : nullptr;
}

void TurnActionController::ResetCounterData() {
  AbstractActionController::ResetCounterData();
  countUntilNextMove = doActionAfterTurns;
}

void TurnActionController::EnableOnNewMove() {
  // Once the last allowed act has been asked for, nothing starts the count again: otherwise
  // the acts left would fall below zero, which means no limit.
  if (_limitReached || std::exchange(isSubscribedToNewMove, true)) return;
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
  if (const auto panel = PanelOf(baseBehaviour)) panel->UnblockTurnCount();
}

void TurnActionController::DisableOnNewMove() {
  if (!std::exchange(isSubscribedToNewMove, false)) return;
  Match3TurnDirector::OnNewMove.RemoveAll(this);
  if (const auto panel = PanelOf(baseBehaviour)) panel->BlockTurnCount();
}

void TurnActionController::Enable() {
  if (isEnabled) return;
  AbstractActionController::Enable();
  isActive = true;
  // After an early activation HandleOnInputEnabledEarly has already joined the move event.
  if (!hasEarlyActivation) EnableOnNewMove();
  if (desactivatedOnWinGame) Match3Logic::OnWinGame.Add(this, &Self::HandleOnWinGame);
  // Moves counted while the controller was off may have made the act due already, and no further
  // move would be needed to ask for it.
  if (countUntilNextMove < 1 && isActive && !isWaitingToManageAction)
    StartRoutine(DelayedManageAction(0));
  isEnabled = true;
}

// Leaves the move handler in place, so the count goes on falling; isActive is what keeps the
// callback and the delayed ask from starting an act.
void TurnActionController::Disable() {
  if (!isEnabled) return;
  AbstractActionController::Disable();
  isActive = false;
  if (desactivatedOnWinGame) Match3Logic::OnWinGame.RemoveAll(this);
  isEnabled = false;
}

void TurnActionController::HandleOnWinGame() { DisableOnNewMove(); }

void TurnActionController::HandleOnNewMove() {
  --countUntilNextMove;
  if (countUntilNextMove > 0 || isCharActing) return;
  const auto director =
      Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->match3TurnDirector : nullptr;
  if (!director) return;
  // The conditions are tested again inside the callback because they may have changed since the
  // lock was asked for. The unlock stands outside the test, so the turn is released even when no
  // act is asked for.
  director->LockMoveTurn(this, TurnStates::PreBasic, 0, Bind(this, [this, director] {
                           if (countUntilNextMove < 1 && isActive && !isWaitingToManageAction)
                             ManageAction();
                           if (director) director->UnlockMoveTurn(this, TurnStates::PreBasic);
                         }));
}

Routine TurnActionController::DelayedManageAction(float delay) {
  isWaitingToManageAction = true;
  if (delay > 0) {
    co_await Seconds(delay);
  } else {
    co_await NextFrame();
  }
  if (isActive) {
    ManageAction();
  } else {
    isWaitingToManageAction = false;
  }
}

void TurnActionController::ManageAction() {
  if (_limitReached) {
    isWaitingToManageAction = false;
    return;
  }
  AbstractActionController::ManageAction();
  isWaitingToManageAction = false;
  // Adding, rather than setting, keeps the moves made beyond the due one: with an interval of 3
  // and a count of -1, 2 moves are left.
  countUntilNextMove += doActionAfterTurns;
  if (actionsLaunched >= 0) {
    // The test sees the value before the decrement. With 2 acts allowed, the first call takes 2 to
    // 1 and the second finds 1, which marks the last act and stops the counting.
    if (actionsLaunched-- == 1) {
      _limitReached = true;
      DisableOnNewMove();
    }
  }
}

void TurnActionController::HandleOnReservationDropped() {
  AbstractActionController::HandleOnReservationDropped();
  // Without this the flag would stay up and block later asks for the act.
  isWaitingToManageAction = false;
}

void TurnActionController::HandleOnInputEnabledEarly(Ref<VeltrinBaseBehaviour> behaviour) {
  // The event is raised for every actor, so others are filtered out; the null test keeps an empty
  // argument from matching an empty baseBehaviour.
  if (!behaviour || Ref<AbstractBaseBehaviour>(behaviour) != baseBehaviour) return;
  hasEarlyActivation = true;
  EnableOnNewMove();
}

void TurnActionController::HandleOnActionStarted(Ref<AbstractBaseBehaviour> behaviour) {
  if (behaviour != baseBehaviour) return;
  EnableOnNewMove();
  isCharActing = true;
}

void TurnActionController::HandleOnOwnActionFinished(Ref<AbstractBaseBehaviour> behaviour) {
  if (behaviour != baseBehaviour) return;
  isCharActing = false;
  if (const auto panel = PanelOf(baseBehaviour))
    panel->SetCurrentTurns(doActionAfterTurns - countUntilNextMove);
  if (countUntilNextMove < 1 && !isWaitingToManageAction && !_limitReached)
    StartRoutine(DelayedManageAction(1));
}

namespace {

// The counter panel of a board actor reads its controller.
std::optional<int> TurnsToActOf(Ref<SceneObject> actor) {
  const auto controller = actor ? actor->GetComponent<AbstractActionController>() : nullptr;
  const auto turns = controller.As<TurnActionController>();
  return turns ? std::optional(turns->doActionAfterTurns) : std::nullopt;
}

Shared<DestroyTilesPair> TilesCollectedBy(Ref<SceneObject> actor) {
  const auto controller = actor ? actor->GetComponent<AbstractActionController>() : nullptr;
  return controller ? controller->GetTilePairIfExists() : nullptr;
}

// The constant exists for its initialiser, which hands both functions to the configurator during
// static initialisation; the comma expression then yields true.
[[maybe_unused]] const bool kAnswersTheCounterPanel =
    (UICounterPanelConfigurator::turnsToActOf = TurnsToActOf,
     UICounterPanelConfigurator::tilesCollectedBy = TilesCollectedBy, true);

}  // namespace

}  // namespace quillmoor
