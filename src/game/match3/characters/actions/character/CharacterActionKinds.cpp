/*
 * Script steps that act on characters: playing an animation, changing a script's state, showing
 * effects on cells and removing the character. Work starts in OnEnter, and delayed work goes
 * through KelvaneUtils::DoAfterSeconds with a reference that is tested again in the callback,
 * since its object may have gone by then. The steps differ in when they finish: effects finish at
 * once, an animation finishes from OnUpdate or when told, and a change of state keeps its place in
 * a list between entries. Cells and sizes for effects come from the script's temporal data.
 */
#include "game/match3/characters/actions/character/CharacterActionKinds.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterActions.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/counters/UICounter.h"

namespace quillmoor {
namespace {

// Without a running logic the board counts as unstable, so ChangeOther keeps waiting.
bool BoardIsStable() {
  const auto logic = Match3Manager::CurrentLogic();
  return logic && logic->IsBoardStable();
}

}  // namespace

ENGINE_DESCRIBE(AnimationActionData) {
  ENGINE_FIELDS(animType, methodToCall, delayToStart, normalizedTime, timeToNextAction);
}
ENGINE_DESCRIBE(AnimationAction) {}
ENGINE_DESCRIBE(CharacterState) { ENGINE_FIELDS(characterName, stateName, delay); }
ENGINE_DESCRIBE(ChangeStateActionData) { ENGINE_FIELDS(changeState, loop); }
ENGINE_DESCRIBE(ChangeStateAction) {}
ENGINE_DESCRIBE(DisplayEffectActionData) {
  ENGINE_FIELDS(effectPrefabName, boardPieceKey, displayType);
}
ENGINE_DESCRIBE(DisplayEffectAction) {}
ENGINE_DESCRIBE(DestroyCharacterActionData) { ENGINE_FIELDS(delay); }
ENGINE_DESCRIBE(DestroyCharacterAction) {}

// Animation.

const StoredSettings<AnimationActionData> AnimationActionData::kSettings{
    {"animType", &Self::animType, AnimationType::ManualFinish},
    {"methodToCall", &Self::methodToCall, ""},
    {"delayToStart", &Self::delayToStart, 0},
    {"normalizedTime", &Self::normalizedTime, 0},
    {"timeToNextAction", &Self::timeToNextAction, 0}};

std::string AnimationAction::GetName() const {
  return AbstractAction::GetName() + " (" + Data().methodToCall + ")";
}

void AnimationAction::OnEnter() {
  AbstractAction::OnEnter();
  // The timer advances only after Call has set the flag, so it counts from the call and not from
  // the entry. A delayToStart of 0.5 and a timeToNextAction of 1 finish about 1.5 seconds after
  // entering.
  timer = 0;
  AnimationInitiated = false;
  const float delay = Data().delayToStart;
  if (delay <= 0) {
    Call();
    return;
  }
  const Ref<AnimationAction> self = this;
  KelvaneUtils::DoAfterSeconds(delay, [self] {
    if (self) self->Call();
  });
}

void AnimationAction::Call() {
  // Set even when there is no animator or no method name, so the kinds that finish by themselves
  // still do. With a finish by time, the step then works as a plain pause.
  AnimationInitiated = true;
  const auto animator = ScriptBoard::AnimatorOf(*this);
  const std::string& method = Data().methodToCall;
  if (animator && !method.empty()) animator->sceneObject->SendMessage(method);
}

void AnimationAction::OnUpdate() {
  if (!AnimationInitiated || !IsExecuting()) return;
  const auto& record = Data();
  switch (record.animType) {
    case AnimationType::AutoFinishByTime:
      timer += Time::DeltaTime();
      if (timer >= record.timeToNextAction) FinishAnimation();
      break;
    case AnimationType::AutoFinishByNormalizedTime: {
      const auto animator = ScriptBoard::AnimatorOf(*this);
      const auto engineAnimator = animator ? animator->MyAnimator() : nullptr;
      // An animator that is missing or has no controller has no progress to report, so the step
      // finishes at once instead of holding up the script.
      if (!engineAnimator || !engineAnimator->Controller() ||
          engineAnimator->GetCurrentStateInfo(0).normalizedTime >= record.normalizedTime) {
        FinishAnimation();
      }
      break;
    }
    case AnimationType::ManualFinish:
      break;
  }
}

// Changes of state.

const StoredSettings<ChangeStateActionData> ChangeStateActionData::kSettings{
    {"loop", &Self::loop, false}};

/// One change of the list, as it is stored.
const StoredSettings<CharacterState> kChangeSettings{
    {"characterName", &CharacterState::characterName, ""},
    {"stateName", &CharacterState::stateName, ""},
    {"delay", &CharacterState::delay, 0}};

// The list is stored under "changeStates", not under the field's own name, so the base's entry is
// taken out and each change is written through its own settings. Deserialize requires that same
// key and throws without it.
Json ChangeStateActionData::Serialize() const {
  Json changes = Json::Array();
  for (const CharacterState& change : changeState)
    changes.Push(kChangeSettings.Write(Json::Object(), change));
  Json json = Base::Serialize();
  json.Remove("changeState");
  return json.Set("changeStates", std::move(changes));
}

void ChangeStateActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  const Json* changes = jsonData.Find("changeStates");
  if (!changes) throw std::runtime_error("A change of state needs \"changeStates\"");
  // Reading a second time replaces the list instead of adding to it.
  changeState.clear();
  for (const Json& change : changes->Items())
    kChangeSettings.Read(change, changeState.emplace_back());
}

void ChangeStateAction::OnEnter() {
  AbstractAction::OnEnter();
  const ChangeStateActionData& record = Data();
  // One entry of the action handles one change, the one at index. An index outside the list or an
  // empty state name is passed over by finishing, which also moves the index on.
  if (record.index < 0 || record.index >= static_cast<int>(record.changeState.size()) ||
      record.changeState[record.index].stateName.empty()) {
    RaiseOnFinishAction();
    return;
  }
  // A copy, because the delayed callback and the coroutine use it after this method has returned.
  const CharacterState change = record.changeState[record.index];
  const auto owner = Character();
  if (change.characterName.empty()) {
    // The callback holds the runner and not this action, so the change goes ahead even if the
    // action has gone in the meantime.
    const Ref<CharacterActions> runner = owner ? owner->Actions() : nullptr;
    KelvaneUtils::DoAfterSeconds(change.delay, [runner, change] {
      if (runner) runner->ChangeState(change.stateName);
    });
    return;
  }
  for (const auto& other : FindComponents<CharacterActions>()) {
    // The first character with the name is taken and the search stops there. If none has it, the
    // script simply goes on.
    if (other->CharacterName() != change.characterName) continue;
    StartRoutine(ChangeOther(other, change));
    return;
  }
  RaiseOnFinishAction();
}

// The parameters are taken by value, since the coroutine outlives the caller's loop. It looks
// again each frame until the board is stable and the other script is unlocked.
Routine ChangeStateAction::ChangeOther(Ref<CharacterActions> other, CharacterState change) {
  while (other && (!BoardIsStable() || other->isChangeStateLock)) co_await NextFrame();
  if (!other) co_return;
  // A character "Fox" sent to "Idle" is recorded as "Fox-Idle".
  SetTemporalData(changeStateKey, other->CharacterName() + "-" + change.stateName);
  // The finish below does not wait for this: with a delay of 2, this script goes on at once and
  // the other changes 2 seconds later.
  KelvaneUtils::DoAfterSeconds(change.delay, [other, change] {
    if (other) other->ChangeState(change.stateName);
  });
  RaiseOnFinishAction();
}

void ChangeStateAction::RaiseOnFinishAction() {
  // Guards the index, which a late or repeated finish would otherwise push past an entry.
  if (!IsExecuting()) return;
  ChangeStateActionData& record = Data();
  ++record.index;
  // With three changes and the loop on, the index runs 0, 1, 2 and back to 0, so OnFinishStates is
  // not raised. Without the loop it reaches 3 and the event is raised. An empty list raises it
  // either way, since 0 is already the end.
  if (record.loop && record.index >= static_cast<int>(record.changeState.size())) record.index = 0;
  if (record.index >= static_cast<int>(record.changeState.size())) OnFinishStates();
  AbstractAction::RaiseOnFinishAction();
}

// Effects on cells.

const StoredSettings<DisplayEffectActionData> DisplayEffectActionData::kSettings{
    {"effectPrefabName", &Self::effectPrefabName, ""},
    {"boardPieceKey", &Self::boardPieceKey, ActionKey::currentBoardPiece},
    {"displayType", &Self::displayType, DisplayType::boardPosition}};

void DisplayEffectAction::OnEnter() {
  AbstractAction::OnEnter();
  const DisplayType type = Data().displayType;
  if (type == DisplayType::boardPath) CreateOnPath();
  if (type == DisplayType::boardPosition) CreateOnPos();
  RaiseOnFinishAction();
}

void DisplayEffectAction::CreateOnPos() {
  const auto& record = Data();
  const auto effect = Assets::Find<SceneObject>(record.effectPrefabName);
  if (!effect) return;
  // A missing cell reads as (0, 0) and a missing size as 1 by 1, so an effect is still shown.
  // Values that count as none stop it.
  const Vec2 position = GetTemporalData(GetKeyString(record.boardPieceKey)).As<Vec2>(Vec2(0, 0));
  const Vec2 size = GetTemporalData(sizeOnBoardKey).As<Vec2>(Vec2(1, 1));
  if (ScriptBoard::IsNone(position) || ScriptBoard::IsNone(size)) return;
  const auto copy = Instantiate(effect);
  if (const auto marker = copy->GetComponent<BoardEffect>())
    marker->SetOnBoard(position, size, true);
}

void DisplayEffectAction::CreateOnPath() {
  // Path effects are made once in the life of the action. The flag is set only after the copies
  // exist, so an entry that finds no prefab or no path leaves the next one free to try again.
  if (created) return;
  const auto& record = Data();
  const auto effect = Assets::Find<SceneObject>(record.effectPrefabName);
  if (!effect) return;
  const auto path = GetTemporalData(boardPathKey).As<Shared<std::vector<Vec2>>>(nullptr);
  if (!path || path->empty()) return;
  const Vec2 size = GetTemporalData(sizeOnBoardKey).As<Vec2>(Vec2(1, 1));
  for (const Vec2 position : *path) {
    const auto copy = Instantiate(effect);
    if (const auto marker = copy->GetComponent<BoardEffect>())
      marker->SetOnBoard(position, size, true);
    // Kept even without a BoardEffect, so that DestroyComponent can remove each copy made for the
    // path.
    effectsInPath.push_back(copy);
  }
  created = true;
}

void DisplayEffectAction::DestroyComponent() {
  AbstractAction::DestroyComponent();
  for (const auto& effect : effectsInPath) {
    if (effect) Destroy(effect);
  }
  effectsInPath.clear();
}

// Leaving.

const StoredSettings<DestroyCharacterActionData> DestroyCharacterActionData::kSettings{
    {"delay", &Self::delay, 0}};

void DestroyCharacterAction::OnEnter() {
  AbstractAction::OnEnter();
  // The removal depends on this action: if it has gone before the delay is over, the callback
  // finds no owner and does nothing.
  const Ref<DestroyCharacterAction> self = this;
  KelvaneUtils::DoAfterSeconds(Data().delay, [self] {
    const auto owner = self ? self->Character() : nullptr;
    if (owner) owner->ForceDestruction();
  });
}

}  // namespace quillmoor
