/*
 * Runs a character's list of actions as an endless cycle driven by events. Once the level is
 * loaded and the animator's renderer is ready, NextAction picks an action, Enter subscribes to its
 * finish event, and OnActionFinished leaves it and calls NextAction again. Update feeds the
 * current action each frame and, after a win or loss, destroys the runner's object. The actions
 * share values through the owning character's LogicData.
 */
#include "game/match3/characters/CharacterActions.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "game/match3/characters/ActionKinds.h"
#include "game/match3/characters/ActionSequence.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/AbstractAction.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterController) {}
ENGINE_DESCRIBE(CharacterActions) { ENGINE_FIELDS(isChangeStateLock); }

void CharacterController::InitController(Ref<quillmoor::Character> owner) {
  // A null owner keeps the character already known; MyCharacter otherwise searches the parents.
  if (owner) character = owner;
}

Ref<Character> CharacterController::MyCharacter() {
  if (!character) character = GetComponentInParent<quillmoor::Character>();
  return character;
}

std::string CharacterActions::CharacterName() {
  const auto owner = MyCharacter();
  return owner ? owner->characterName : "";
}

Ref<AbstractAction> CharacterActions::CurrentAction() const {
  return ActionSequence::At(actions, currentActionIndex);
}

void CharacterActions::InitController(Ref<quillmoor::Character> owner) {
  CharacterController::InitController(owner);
  Match3Logic::OnWinGame.Add(this, &CharacterActions::OnGameEnded);
  Match3Logic::OnLoseGame.Add(this, &CharacterActions::OnGameEnded);
  // Cleared before the actions are initialized, so that values they write during InitComponent are
  // kept.
  if (const auto me = MyCharacter()) me->LogicData = {};
  for (const auto& action : actions) {
    if (action) action->InitComponent();
  }
  Match3Logic::OnLevelLoaded.Add(this, &CharacterActions::OnLevelLoaded);
}

// Both Character::OnDestroy and this component's own OnDestroy come here, so it may run twice.
void CharacterActions::DestroyController() {
  RemoveAll(this, Match3Logic::OnWinGame, Match3Logic::OnLoseGame, Match3Logic::OnLevelLoaded);
}

void CharacterActions::OnDestroy() { DestroyController(); }

void CharacterActions::OnLevelLoaded() {
  // Unsubscribing first makes this a one-time start; a second level load would otherwise start a
  // second cycle.
  Match3Logic::OnLevelLoaded.RemoveAll(this);
  _initAndReady = true;
  StartRoutine(StartWhenRendered());
}

Routine CharacterActions::StartWhenRendered() {
  while (true) {
    const auto owner = MyCharacter();
    const auto animator = owner ? owner->Animator() : nullptr;
    if (animator && animator->wasRendererInitializated) break;
    co_await NextFrame();
  }
  NextAction();
}

void CharacterActions::NextAction() {
  if (actions.empty() && currentActionIndex < 0) return;
  if (!_pass.Allows(actions.size())) {
    // The flag keeps refused advances in one frame from queuing more than one routine.
    if (!std::exchange(_advanceQueued, true)) StartRoutine(NextActionNextFrame());
    return;
  }
  // The index starts at -1, so the first advance reaches 0 without counting a loop; with 3
  // actions, going from 2 to 3 wraps to 0 and adds one.
  if (++currentActionIndex >= static_cast<int>(actions.size())) {
    currentActionIndex = 0;
    ++executedLoops;
  }
  const auto action = CurrentAction();
  if (!action) return;
  if (ActionSequence::SkipsOnKey(*action) || ActionSequence::SkipsOnLoops(*action, executedLoops)) {
    // A skipped action leaves the way a finished one does, so its OnExit runs without an OnEnter.
    // This call leads back into NextAction, and the pass guard is what bounds that recursion.
    OnActionFinished();
    return;
  }
  if (action->IsInitiated())
    StartRoutine(ActionSequence::EnterWhenFree(action, Bind(this, [this] { Enter(); })));
}

Routine CharacterActions::NextActionNextFrame() {
  co_await NextFrame();
  // Lowered before NextAction, which may be refused again and must then be able to queue another
  // frame.
  _advanceQueued = false;
  if (!gameEnded) NextAction();
}

void CharacterActions::Enter() {
  const auto action = CurrentAction();
  if (!action) return;
  // Subscribed before OnEnter, because an action may finish inside it and the event would be
  // missed.
  action->OnFinishAction.Add(this, &CharacterActions::OnActionFinished);
  action->OnEnter();
}

void CharacterActions::OnActionFinished() {
  const auto action = CurrentAction();
  if (IsDestroyed() || !action) return;
  action->OnExit();
  // Removed on every exit, since Enter subscribes again on the next cycle and one finish would
  // otherwise be handled twice.
  action->OnFinishAction.Remove(this, &CharacterActions::OnActionFinished);
  ActionSequence::RemoveIfDestroyedAfterExecute(actions, currentActionIndex);
  NextAction();
}

void CharacterActions::Update() {
  if (!_initAndReady) return;
  // The end of the game only raises a flag; the object goes here, on the runner's own update, not
  // in the middle of the event.
  if (gameEnded) {
    Destroy(sceneObject);
    return;
  }
#ifndef NDEBUG
  if (Input::WasKeyReleased(KeyOf('p'))) ChangeState("ReceiveHit");
#endif
  const auto action = CurrentAction();
  if (action && action->CanExecute()) action->OnUpdate();
}

void CharacterActions::ChangeState(const std::string& stateName) {
  ActionSequence::ChangeState(
      actions, currentActionIndex, stateName,
      [this](Ref<AbstractAction> current) {
        current->OnExit();
        // Detached before ForcedStateExit, so a finish raised there does not advance the cycle a
        // second time.
        current->OnFinishAction.Remove(this, &CharacterActions::OnActionFinished);
        current->ForcedStateExit();
      },
      [this] {
        NextAction();
        // NextAction only schedules the normal entry through a routine; ForcedStateEnter is called
        // directly on whatever action is current by then.
        if (const auto entered = CurrentAction()) entered->ForcedStateEnter();
      });
}

std::string CharacterActions::Serialize() const {
  Json list = Json::Array();
  for (const auto& action : actions) {
    if (action) list.Push(action->Serialize());
  }
  return list.Dump();
}

void CharacterActions::Deserialize(const std::string& json) {
  const std::optional<Json> parsed = Json::TryParse(json);
  // Text that does not parse leaves the present actions untouched, while valid JSON of the wrong
  // shape throws.
  if (!parsed) return;
  if (!parsed->IsArray()) throw std::runtime_error("A character's script is no list of actions");
  actions.clear();
  for (const Json& entry : parsed->Items()) {
    if (!entry.IsObject()) throw std::runtime_error("A character's action is no object");
    // Each member is one action, its key the kind and its value the data, so an object with two
    // members adds two actions in member order.
    for (const auto& [kind, value] : entry.Members()) {
      const auto holder = SceneObject::Create(kind);
      const auto action = ActionKinds::AddAction(holder, kind);
      if (!action) {
        // The holder already exists in the scene and would stay behind after the throw.
        Destroy(holder);
        throw std::runtime_error(fmt::format("There is no action kind \"{}\"", kind));
      }
      action->Deserialize(value);
      holder->transform->SetParent(transform, false);
      actions.push_back(action);
    }
  }
}

void CharacterActions::SetTemporalData(std::string_view key, Value value) {
  // Without a character the write is dropped, and GetTemporalData returns an empty Value.
  if (const auto owner = MyCharacter()) owner->LogicData[key] = std::move(value);
}

Value CharacterActions::GetTemporalData(std::string_view key) {
  const auto owner = MyCharacter();
  return owner ? owner->LogicData.GetOr(key) : Value();
}

}  // namespace quillmoor
