/*
 * Turns the moments at which a board actor may act into reservations for the characters director.
 * ManageAction locks reshuffling, wraps the act in a reservation and hands it over; the request
 * ends either when the behaviour reports its act finished or when the director drops it, and both
 * ways give the lock back. One subclass asks once, when the board is shown, and holds the player's
 * swap input until then; the other asks on demand and uses isDoingAction to avoid asking twice.
 * The events are shared by all actors, so handlers compare the sender with their own character or
 * behaviour.
 */
#include "game/match3/actors/controllers/AbstractActionController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/characters/director/CharactersDirector.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/scenes/SceneManager.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractActionController) {
  ENGINE_FIELDS(priority, invokeDoActionAfterStableBoard, actsAlone);
  ENGINE_METHODS(ManageAction);
}
ENGINE_DESCRIBE(ActOnShowBoardActionController) {}
ENGINE_DESCRIBE(GenericActionController) {}

namespace {

// Gives nothing when no manager is alive, as can happen while a level is torn down, so callers
// test the result on each use.
Ref<BoardShuffleController> Shuffle() {
  return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->boardShuffleController
                                          : nullptr;
}

Ref<AbstractTileSwitchInput> SwapInput() {
  return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->tileSwitchInput : nullptr;
}

}  // namespace

// Subclasses call this first, since their own handlers compare against the character and behaviour
// found here. The controller starts disabled and waits for its character's enable event.
void AbstractActionController::Awake() {
  characterBehaviour = sceneObject->GetComponentInParent<CharacterBehaviour>(Inactive::Include);
  baseBehaviour = GetComponent<AbstractBaseBehaviour>();
  isEnabled = false;
  CharacterBehaviour::OnEnable.Add(this, &AbstractActionController::HandleOnEnable);
  CharacterBehaviour::OnDisable.Add(this, &AbstractActionController::HandleOnDisable);
  Match3Logic::OnFreeFallStateEnter.Add(this,
                                        &AbstractActionController::HandleOnFreeFallStateEnter);
  AbstractBaseBehaviour::OnActionFinished.Add(this,
                                              &AbstractActionController::HandleOnActionFinished);
}

void AbstractActionController::OnDestroy() {
  RemoveAll(this, CharacterBehaviour::OnEnable, CharacterBehaviour::OnDisable,
            Match3Logic::OnFreeFallStateEnter);
  // Removes just this one handler. ActOnShowBoardActionController adds a second handler of its own
  // to the same event and takes it off itself.
  AbstractBaseBehaviour::OnActionFinished.Remove(this,
                                                 &AbstractActionController::HandleOnActionFinished);
  // Dispatches to the subclass, which drops the subscriptions it made in Enable. Subclass clean-up
  // that follows the base call therefore sees a disabled controller.
  Disable();
}

void AbstractActionController::ManageAction() {
  if (const auto shuffle = Shuffle()) {
    shuffle->BlockShuffle(this);
    // Counted only when a lock was really taken, so that the number of unblocks matches the number
    // of blocks.
    ++_shuffleLocks;
  }
  _reservation = MakeShared<ActionReservation>();
  const Event<> action = DoAction;  // The act as it stands now.
  _reservation->action = [action] { action(); };
  _reservation->behaviour = baseBehaviour;
  _reservation->priority = priority;
  _reservation->blocksInput = characterBehaviour && characterBehaviour->charBlocksInput;
  _reservation->actsAlone = actsAlone;
  const auto director = CharactersDirector::OfLevel();
  if (!director) {
    Log::Warning("The board actor {} finds no characters director", sceneObject->Name());
    return;
  }
  // Comes last because the act may start inside this call: the reservation must be complete and
  // stored by then, and a finish handler that clears _reservation must not be overwritten
  // afterwards.
  director->AskForTurn(_reservation);
}

void AbstractActionController::ResetCounterData() {
  if (baseBehaviour && baseBehaviour->uiCounterPanel) baseBehaviour->uiCounterPanel->ResetUI();
}

// The counterpart of HandleOnActionFinished for a turn that never ran. Each gives back a single
// lock, matching the single one taken by a ManageAction call.
void AbstractActionController::HandleOnReservationDropped() {
  if (_shuffleLocks > 0) {
    --_shuffleLocks;
    if (const auto shuffle = Shuffle()) shuffle->UnblockShuffle(this);
  }
  _reservation = nullptr;
}

void AbstractActionController::HandleOnEnable(Ref<CharacterBehaviour> character) {
  if (character == characterBehaviour) Enable();
}

void AbstractActionController::HandleOnDisable(Ref<CharacterBehaviour> character) {
  if (character == characterBehaviour) Disable();
}

// This event names no character, so every listening controller turns itself off. For a collect
// controller that means switching over to its side count.
void AbstractActionController::HandleOnFreeFallStateEnter() { Disable(); }

void AbstractActionController::HandleOnActionFinished(Ref<AbstractBaseBehaviour> behaviour) {
  if (behaviour != baseBehaviour) return;
  _reservation = nullptr;
  // The behaviour may also finish an act that was not asked for here; the count keeps that from
  // releasing a lock that was never taken.
  if (_shuffleLocks > 0) {
    --_shuffleLocks;
    if (const auto shuffle = Shuffle()) shuffle->UnblockShuffle(this);
  }
}

// Acting when the board is first shown.

void ActOnShowBoardActionController::Awake() {
  AbstractActionController::Awake();
  Match3Logic::OnShowBoard.Add(this, &Self::HandleOnShowBoard);
  AbstractBaseBehaviour::OnActionFinished.Add(this, &Self::HandleOnOwnActionFinished);
  StartRoutine(DisableInputWhenManagerIsReady());
}

void ActOnShowBoardActionController::OnDestroy() {
  AbstractActionController::OnDestroy();
  Match3Logic::OnShowBoard.RemoveAll(this);
  AbstractBaseBehaviour::OnActionFinished.Remove(this, &Self::HandleOnOwnActionFinished);
  // Routines stop before the flag is read, so the one waiting for the input cannot take it after
  // it has been given back.
  StopAllRoutines();
  // The swaps were taken for the first act; an actor that goes before it gives them back.
  if (std::exchange(_inputTaken, false)) {
    if (const auto input = SwapInput()) input->EnableInput(this);
  }
}

// Polls once a frame until the scene is loaded and the swap input exists. Without a game manager
// or scene manager there is no loading to wait for, and the scene counts as ready.
Routine ActOnShowBoardActionController::DisableInputWhenManagerIsReady() {
  while (true) {
    const auto game = GameManager::IsInstanceValid() ? GameManager::Instance() : nullptr;
    const bool sceneReady = !game || !game->sceneManager || game->sceneManager->IsGameLoaded();
    if (sceneReady && SwapInput()) break;
    co_await NextFrame();
  }
  // There is no wait between the test above and this call, so the input found there still exists.
  // The flag is set only after the input is taken, which keeps each release paired with a real
  // lock.
  SwapInput()->DisableInput(this);
  _inputTaken = true;
  co_await NextFrame();
}

void ActOnShowBoardActionController::HandleOnShowBoard(float /*delay*/, float /*duration*/) {
  // Unsubscribing first makes this a single request, even if the board is shown again later.
  Match3Logic::OnShowBoard.RemoveAll(this);
  ManageAction();
}

void ActOnShowBoardActionController::HandleOnOwnActionFinished(
    Ref<AbstractBaseBehaviour> behaviour) {
  // The order matters: the sender is compared first, so another actor's finish leaves the flag
  // alone. The exchange then gives the input back once, and later acts of this actor release
  // nothing.
  if (behaviour != baseBehaviour || !std::exchange(_inputTaken, false)) return;
  if (const auto input = SwapInput()) input->EnableInput(this);
}

// Acting when told.

void GenericActionController::Awake() {
  AbstractActionController::Awake();
  behaviour = GetComponent<AbstractBaseBehaviour>();
  CharacterBehaviour::OnCharacterDone.Add(this, &Self::HandleOnCharacterDone);
}

void GenericActionController::OnDestroy() {
  AbstractActionController::OnDestroy();
  CharacterBehaviour::OnCharacterDone.RemoveAll(this);
  StopAllRoutines();
}

void GenericActionController::Enable() {
  // The guard keeps a repeated call from subscribing the handler twice.
  if (isEnabled) return;
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  isEnabled = true;
}

void GenericActionController::Disable() {
  if (!isEnabled) return;
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
  isEnabled = false;
}

void GenericActionController::ManageAction() {
  AbstractActionController::ManageAction();
  isDoingAction = true;
}

void GenericActionController::HandleOnReservationDropped() {
  AbstractActionController::HandleOnReservationDropped();
  isDoingAction = false;
}

// The flag is read after the wait, so several calls in one frame lead to one request: the first to
// resume sets isDoingAction and the rest see it. Calling ManageAction directly skips this test.
Routine GenericActionController::DelayedManageAction(Ref<AbstractTile> /*tile*/) {
  co_await NextFrame();
  if (!isDoingAction) ManageAction();
}

void GenericActionController::HandleOnCharacterDone(Ref<CharacterBehaviour> character) {
  // Cleared when the whole character is done, which is a different event from the behaviour's
  // finished act that frees the reshuffle lock.
  if (character == characterBehaviour) isDoingAction = false;
}

}  // namespace quillmoor
