/*
 * Runs a board actor through idle, action, dead and disabled states, each state passing its work
 * to the owning actor. InitComponent finds the sibling components, builds the state machine,
 * subscribes to events and applies the character's record, in that order. A turn arrives through
 * the action controller's DoAction event and, where there is an animation behaviour, plays that
 * animation before the act itself. A death asked for in the middle of an act is held in
 * pendingDeath until the character reports done. Many of the events carry every character's news,
 * so the handlers first check that it concerns their own.
 */
#include "game/match3/actors/AbstractBaseBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/animation/AbstractAnimationBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/actors/targets/AssetActionForWinCondition.h"
#include "game/match3/board/Board.h"
#include "game/match3/characters/director/CharactersDirector.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractBaseBehaviour) {
  ENGINE_FIELDS(winConditionAction, myAnimator, actionTrigger);
  ENGINE_METHODS(DoAnimation, DoPreAction);
}
ENGINE_DESCRIBE(AbstractBaseBehaviour::IdleState) {}
ENGINE_DESCRIBE(AbstractBaseBehaviour::ActionState) {}
ENGINE_DESCRIBE(AbstractBaseBehaviour::DeadState) {}
ENGINE_DESCRIBE(AbstractBaseBehaviour::DisableState) {}

void AbstractBaseBehaviour::ActionState::Init() {
  myOwner = owner.As<AbstractBaseBehaviour>();
  if (myOwner) myOwner->InitActionState();
}

// Listeners hear OnActionStarted before the actor's own hook runs; Exit keeps the same order with
// OnActionFinished.
void AbstractBaseBehaviour::ActionState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  if (!myOwner) return;
  OnActionStarted(myOwner);
  myOwner->EnterActionState(parameters);
}

void AbstractBaseBehaviour::ActionState::Update() {
  if (myOwner) myOwner->UpdateActionState();
}

void AbstractBaseBehaviour::ActionState::Exit(Shared<FSMState> nextState) {
  FSMState::Exit(nextState);
  if (!myOwner) return;
  OnActionFinished(myOwner);
  myOwner->ExitActionState(nextState);
}

void AbstractBaseBehaviour::DeadState::Init() { myOwner = owner.As<AbstractBaseBehaviour>(); }

void AbstractBaseBehaviour::DeadState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  if (!myOwner) return;
  if (myOwner->characterBehaviour) myOwner->characterBehaviour->RaiseOnCharacterDone();
  if (myOwner->actionController) myOwner->actionController->Disable();
  // A turn it had asked for and not yet begun would never report done.
  CharactersDirector::DropReservationsOf(myOwner);
}

void AbstractBaseBehaviour::DisableState::Init() { myOwner = owner.As<AbstractBaseBehaviour>(); }

// Signals done and drops reservations as the dead state does, but leaves the action controller as
// it is.
void AbstractBaseBehaviour::DisableState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  if (!myOwner) return;
  if (myOwner->characterBehaviour) myOwner->characterBehaviour->RaiseOnCharacterDone();
  CharactersDirector::DropReservationsOf(myOwner);
}

// The components are looked up first because Subscribe and UpdateFromJson use them. The enable and
// disable handlers are added here and not in Subscribe, since HandleOnDisable unsubscribes and the
// actor must still hear the enable that brings it back. The panel handler is in place before the
// configurator is initialised, so a panel made in that call is not missed.
void AbstractBaseBehaviour::InitComponent(Shared<AbstractCharacterSerializer> jsonData,
                                          int boardNumber) {
  characterBehaviour = sceneObject->GetComponentInParent<CharacterBehaviour>(Inactive::Include);
  actionController = GetComponent<AbstractActionController>();
  animationBehaviour = GetComponent<AbstractAnimationBehaviour>();
  uICounterPanelConfigurator = GetComponent<UICounterPanelConfigurator>();
  InitFSM();
  CharacterBehaviour::OnEnable.Add(this, &AbstractBaseBehaviour::HandleOnEnable);
  CharacterBehaviour::OnDisable.Add(this, &AbstractBaseBehaviour::HandleOnDisable);
  UICounterPanelConfigurator::OnUICounterPanelCreated.Add(
      this, &AbstractBaseBehaviour::HandleOnUICounterPanelCreated);
  Subscribe();
  UpdateFromJson(jsonData, boardNumber);
  if (uICounterPanelConfigurator) uICounterPanelConfigurator->InitComponent();
}

// A second call keeps the existing machine and its current state. The dead state is marked final
// before the machine receives it.
void AbstractBaseBehaviour::InitFSM() {
  if (fsm) return;
  deadState->finalState = true;
  fsm = FSM::CreateFSM(this);
  fsm->AddFSMState({idleState, actionState, deadState, disableState});
}

// The flag makes repeated calls harmless: InitComponent and HandleOnEnable both come here, and
// handlers added twice would run an act twice for one turn. Only one route is bound to the
// controller's event: through DoPreAction and the animation's done signal, or straight to
// DoAction.
void AbstractBaseBehaviour::Subscribe() {
  if (std::exchange(_subscribed, true)) return;
  if (actionController) {
    if (animationBehaviour) {
      animationBehaviour->InitComponent();
      animationBehaviour->OnAnimationActionDone.Add(
          this, &AbstractBaseBehaviour::HandleOnAnimationActionDone);
      actionController->DoAction.Add(this, &AbstractBaseBehaviour::DoPreAction);
    } else {
      actionController->DoAction.Add(this, &AbstractBaseBehaviour::DoAction);
    }
  }
  CharacterBehaviour::OnCharacterDone.Add(this, &AbstractBaseBehaviour::HandleOnCharacterDone);
  CharacterDeathCondition::OnCharacterDeathNeeded.Add(
      this, &AbstractBaseBehaviour::HandleOnCharacterDeathNeeded);
}

// Clearing the flag lets a later Subscribe bind everything again. Stopping the routines also ends
// a DieAtEndOfFrame still waiting, while pendingDeath stays set.
void AbstractBaseBehaviour::Unsubscribe() {
  _subscribed = false;
  if (actionController) {
    if (animationBehaviour) animationBehaviour->OnAnimationActionDone.RemoveAll(this);
    actionController->DoAction.RemoveAll(this);
  }
  RemoveAll(this, CharacterBehaviour::OnCharacterDone,
            CharacterDeathCondition::OnCharacterDeathNeeded);
  StopAllRoutines();
}

void AbstractBaseBehaviour::OnDestroy() {
  CharactersDirector::DropReservationsOf(this);
  RemoveAll(this, CharacterBehaviour::OnEnable, CharacterBehaviour::OnDisable,
            UICounterPanelConfigurator::OnUICounterPanelCreated);
  Unsubscribe();
}

void AbstractBaseBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                           int /*boardNumber*/) {
  if (!jsonData) return;
  // A record that says its character cannot be killed holds for every kind of actor, not only for
  // those whose goal entry sets the condition: a turn actor's template condition would otherwise
  // count any plain pieces destroyed and end it after a few matches.
  const auto condition = characterBehaviour ? characterBehaviour->destroyTilesCondition : nullptr;
  // The flag is only ever raised here: a record that says false leaves the condition's own setting
  // alone, whereas ApplyCollectEntry writes it both ways.
  if (condition && jsonData->isInmortal) condition->inmortal = true;
  if (!actionController) return;
  actionController->invokeDoActionAfterStableBoard = jsonData->invokeOnStableBoard;
  actionController->actsAlone = jsonData->actsAlone;
  actionController->priority = jsonData->priority;
}

ENGINE_DESCRIBE(RoutineActBehaviour) {}

// The done signal comes from ExitActionState, so the turn ends when the action state is left, not
// when LogicChain returns.
void RoutineActBehaviour::EnterActionState(const ValueMap& /*parameters*/) {
  StopHints();
  StartRoutine(LogicChain());
}

void RoutineActBehaviour::ExitActionState(Shared<FSMState> /*nextState*/) {
  if (characterBehaviour) characterBehaviour->RaiseOnCharacterDone();
}

void AbstractBaseBehaviour::StopHints(bool withLock) {
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->hintsController)
    Match3Manager::Instance()->hintsController->StopHintTiles(this, withLock);
}

void AbstractBaseBehaviour::ShowHints() {
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->hintsController)
    Match3Manager::Instance()->hintsController->ShowHint(this, true);
}

void AbstractBaseBehaviour::HoldTurns(bool hold) {
  if (actionController) {
    if (hold) {
      actionController->Disable();
    } else {
      actionController->Enable();
    }
  }
  if (!uiCounterPanel) return;
  if (hold) {
    uiCounterPanel->BlockUIPanel();
  } else {
    uiCounterPanel->UnBlockUIPanel();
  }
}

void AbstractBaseBehaviour::ApplyCollectRecord(const Shared<AbstractCharacterSerializer>& record,
                                               bool withOffset) {
  if (const auto collect = std::dynamic_pointer_cast<CharacterCollectSerializer>(record))
    ApplyCollectEntry(*collect, collect->destroyTilePair, collect->recipeOffset, withOffset);
}

// The entry is copied because numberRequired is changed below; changing the record's own entry
// would apply the offset again the next time it is used. Where the pair goes depends on the
// record: for an immortal character it tells the collecting controller what to gather, and for a
// mortal one it becomes the condition for its death. Without a matching receiver the pair is
// dropped.
void AbstractBaseBehaviour::ApplyCollectEntry(const AbstractCharacterSerializer& record,
                                              Shared<DestroyTilesPair> entry,
                                              const CharactersRecipesOffset& offset,
                                              bool withOffset) {
  if (!entry) return;
  entry = MakeShared<DestroyTilesPair>(*entry);
  if (withOffset && BlackBoard::IsInstanceValid()) {
    const auto board = BlackBoard::Instance();
    entry->numberRequired = CharacterCollectSerializer::NumberRequired(
        entry->numberRequired, offset, static_cast<int>(board->difficulty), board->isRestart);
  }
  const auto condition = characterBehaviour ? characterBehaviour->destroyTilesCondition : nullptr;
  if (condition) condition->inmortal = record.isInmortal;
  if (!entry->isByColor && uICounterPanelConfigurator &&
      uICounterPanelConfigurator->uiCounterPanelData)
    uICounterPanelConfigurator->uiCounterPanelData->gemIcon = entry->uiSprite();
  if (record.isInmortal) {
    if (const auto collect = actionController.As<CollectTilesActionController>())
      collect->tilePair = MakeShared<DestroyTilesPair>(*entry);
  } else if (condition) {
    condition->tilePair = entry;
  }
}

bool AbstractBaseBehaviour::WaitForStableBoardToDoAction() const {
  return actionController && actionController->invokeDoActionAfterStableBoard;
}

void AbstractBaseBehaviour::Die() {
  if (actionController) actionController->Disable();
  pendingDeath = false;
}

Vec3 AbstractBaseBehaviour::ToBoardWorld(Ref<Transform> point) {
  if (!point) return Vec3(0);
  return ToBoardWorld(point->Position(), !point->sceneObject->GetComponentInParent<Board>());
}

// Finds the point that the board's camera draws where the world camera draws this scenery point.
// The point goes to screen coordinates through one camera and back through the other, so a prop
// seen at 400, 300 stays at 400, 300. Its depth belongs to the first camera, so it is replaced by
// that of a plane ten units in front of the board's camera. Here board is that camera, not the
// Board.
Vec3 AbstractBaseBehaviour::ToBoardWorld(Vec3 point, bool isScenery) {
  const auto middle = ZRGame::CurrentWorldCamera();
  const auto manager = Match3Manager::Current();
  if (!isScenery || !middle || !manager || !manager->gameCamera) return point;
  const auto board = manager->gameCamera;
  Vec3 screen = middle->WorldToScreenPoint(point);
  screen.z =
      board->WorldToScreenPoint(board->transform->Position() + board->transform->Forward() * 10.f)
          .z;
  return board->ScreenToWorldPoint(screen);
}

// The qualified call runs this class's Die and bypasses any override, so an override can call
// DieForReal without looping back into itself. Die alone leaves the state unchanged; the move to
// dead happens here.
void AbstractBaseBehaviour::DieForReal() {
  AbstractBaseBehaviour::Die();
  if (characterBehaviour) characterBehaviour->Die();
  ChangeStateToDead();
}

// All three answer false until InitFSM has made the machine.
bool AbstractBaseBehaviour::IsIdle() const { return fsm && fsm->GetCurrentState() == idleState; }
bool AbstractBaseBehaviour::IsActing() const {
  return fsm && fsm->GetCurrentState() == actionState;
}
bool AbstractBaseBehaviour::IsDead() const { return fsm && fsm->GetCurrentState() == deadState; }

void AbstractBaseBehaviour::ChangeStateToIdle(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(idleState, parameters);
}
void AbstractBaseBehaviour::ChangeStateToDead(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(deadState, parameters);
}
void AbstractBaseBehaviour::ChangeStateToAction(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(actionState, parameters);
}
void AbstractBaseBehaviour::ChangeStateToDisable(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(disableState, parameters);
}

void AbstractBaseBehaviour::DoPreAction() {
  if (animationBehaviour) animationBehaviour->DoAnimationAction();
}

void AbstractBaseBehaviour::HandleOnAnimationActionDone() { DoAction(); }

void AbstractBaseBehaviour::DoAnimation() {
  if (myAnimator && !actionTrigger.empty()) myAnimator->SetTrigger(actionTrigger);
}

// The pairs form the outer loop, so their order sets the priority, not that of the goals: with
// pairs A, B and goals B, A, the action for A is returned with the data at index 1. Goals and data
// are matched by index, and condition stays empty when the data list is shorter or nothing
// matches.
std::string AbstractBaseBehaviour::GetActionFromWinCondition(Value& condition) const {
  condition = Value();
  if (!winConditionAction || !Match3Manager::IsInstanceValid()) return {};
  const auto root = Match3Manager::Instance()->WinConditions();
  if (!root) return {};
  const auto goals = root->GetWinConditions();
  const ValueList data = root->GetCondition();
  for (const PairWinConditionAction& pair : winConditionAction->pairs) {
    for (std::size_t i = 0; i < goals.size(); ++i) {
      if (!goals[i] || goals[i]->GetType().Name() != pair.winCondition) continue;
      if (i < data.size()) condition = data[i];
      return pair.action;
    }
  }
  return {};
}

// Throws std::invalid_argument when no pair fits the level's goals or the named action cannot be
// created, so SeekTarget runs only with a real action's targets.
void AbstractBaseBehaviour::SelectCandidateTile() {
  Value condition;
  const std::string actionName = GetActionFromWinCondition(condition);
  if (actionName.empty())
    throw std::invalid_argument("There are not Actions for these Win Conditions");
  const Shared<AbstractActionForWinCondition> action =
      CreateByName<AbstractActionForWinCondition>(actionName);
  if (!action) throw std::invalid_argument(fmt::format("There is no target action {}", actionName));
  SeekTarget(action->GetTargets(condition));
}

void AbstractBaseBehaviour::HandleOnEnable(Ref<CharacterBehaviour> character) {
  if (character != characterBehaviour) return;
  // A later board's actor was disabled while an earlier board played: it takes its
  // subscriptions again, or its turns would reach no act.
  if (!IsDead()) Subscribe();
  ChangeStateToIdle();
}

void AbstractBaseBehaviour::HandleOnDisable(Ref<CharacterBehaviour> character) {
  if (character != characterBehaviour) return;
  // Unsubscribing comes first so that this actor does not answer the done signal raised on
  // entering the disabled state.
  Unsubscribe();
  ChangeStateToDisable();
}

void AbstractBaseBehaviour::HandleOnCharacterDone(Ref<CharacterBehaviour> character) {
  if (character != characterBehaviour) return;
  if (animationBehaviour) animationBehaviour->DoActionAfterBehaviour();
  if (pendingDeath) StartRoutine(DieAtEndOfFrame());
}

// Both conditions are tested again after the wait, because the actor may have died in the
// meantime. Two done signals in one frame start two routines, and the second finds pendingDeath
// already cleared by Die.
Routine AbstractBaseBehaviour::DieAtEndOfFrame() {
  co_await EndOfFrame();
  if (pendingDeath && !IsDead()) Die();
}

// An idle actor dies at once. A dead or disabled one ignores the request, and in any other state,
// the action state above all, it is noted for HandleOnCharacterDone to carry out.
void AbstractBaseBehaviour::HandleOnCharacterDeathNeeded(Ref<SceneObject> character) {
  if (!characterBehaviour || character != characterBehaviour->sceneObject) return;
  if (!characterBehaviour->CanDie()) return;
  const auto state = fsm ? fsm->GetCurrentState() : nullptr;
  if (state == idleState) {
    Die();
  } else if (state != deadState && state != disableState) {
    pendingDeath = true;
  }
}

void AbstractBaseBehaviour::HandleOnUICounterPanelCreated(Ref<SceneObject> owner,
                                                          Ref<UICounterPanel> panel) {
  // Only the panel made for this object is taken, and listening stops after it, so a later panel
  // does not replace it.
  if (owner != sceneObject) return;
  uiCounterPanel = panel;
  UICounterPanelConfigurator::OnUICounterPanelCreated.RemoveAll(this);
}

}  // namespace quillmoor
