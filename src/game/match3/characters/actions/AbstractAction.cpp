/*
 * Gives the actions of a character's script their shared life cycle. Deserialize fills editorData,
 * and InitComponent makes the working copy from it and, if the record names a board event, keeps
 * canExecute false until that event fires. A run opens with OnEnter and closes with
 * RaiseOnFinishAction, while DestroyComponent drops the subscriptions and any pending lock.
 * Actions exchange values through the character's LogicData.
 */
#include "game/match3/characters/actions/AbstractAction.h"

#include "engine/reflect/Describe.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/actions/StoredSettings.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractActionData) {
  ENGINE_FIELDS(actionName, enterAfterDelay, destroyAfterExecute, executeAfterLoops, executeOnKey,
                executeOnEvent, keyForManageData, keySettedOnFinish);
}

namespace {

// Only the shared keys: each kind reads its own, with its own defaults.
const StoredSettings<AbstractActionData> kSharedSettings{
    {"actionName", &AbstractActionData::actionName, ""},
    {"enterAfterDelay", &AbstractActionData::enterAfterDelay, 0},
    {"destroyAfterExecute", &AbstractActionData::destroyAfterExecute, false},
    {"executeAfterLoops", &AbstractActionData::executeAfterLoops, 0},
    {"executeOnKey", &AbstractActionData::executeOnKey, ""},
    {"executeOnEvent", &AbstractActionData::executeOnEvent, BoardEvents::None},
    {"keyForManageData", &AbstractActionData::keyForManageData, ""},
    {"keySettedOnFinish", &AbstractActionData::keySettedOnFinish, ""}};

}  // namespace

Json AbstractActionData::Serialize() const { return kSharedSettings.Write(ToJson(*this), *this); }

void AbstractActionData::Deserialize(const Json& jsonData) {
  kSharedSettings.Read(jsonData, *this);
}

std::string AbstractActionData::GetName() const {
  return actionName.empty() ? GetType().Name() : actionName;
}

Json AbstractActionData::ListVector2ToSerilizeList(const std::vector<Vec2>& positions) {
  Json list = Json::Array();
  // Coordinates lose their fraction in the cast, so (2.7, 3) is written as 2 and 3.
  for (const Vec2 position : positions.empty() ? std::vector{Vec2(0)} : positions) {
    list.Push(
        Json::Object({{"x", static_cast<int>(position.x)}, {"y", static_cast<int>(position.y)}}));
  }
  return list;
}

std::vector<Vec2> AbstractActionData::SerializeListToListVector2(const Json& value) {
  std::vector<Vec2> positions;
  // A missing coordinate reads as 1, so {"x": 4} becomes (4, 1).
  for (const Json& pair : value.Items())
    positions.emplace_back(TypedReads::TryGetValue(pair, "x", 1),
                           TypedReads::TryGetValue(pair, "y", 1));
  return positions;
}

ENGINE_DESCRIBE(AbstractAction) { ENGINE_FIELDS(editorData); }

std::string AbstractAction::GetKeyString(ActionKey key) {
  // The array must keep the order of ActionKey, whose value is the index: boardSize is 3 and picks
  // sizeOnBoardKey. A value past the end gives an empty string.
  constexpr std::array kKeys{boardPieceKey, prevBoardPieceKey, nextBoardPieceKey, sizeOnBoardKey};
  const auto index = static_cast<std::size_t>(key);
  return index < kKeys.size() ? kKeys[index] : "";
}

void AbstractAction::InitComponent() {
  InitData();
  OnDataInitialized();
  // This must follow InitData, which creates data. OnDataInitialized is raised in between, so a
  // listener can still adjust the record before the gate is read from it.
  canExecute = data->executeOnEvent == BoardEvents::None;
  // Each event frees the action for the rest of its life.
  switch (data->executeOnEvent) {
    case BoardEvents::OnBoardInitiated:
      Match3Logic::OnShowBoard.Add(this, [this](float, float) { canExecute = true; });
      break;
    case BoardEvents::OnGameStarted:
      Match3Logic::OnStartGame.Add(this, [this] { canExecute = true; });
      break;
    case BoardEvents::OnNewMove:
      Match3TurnDirector::OnNewMove.Add(
          this, [this](Ref<AbstractTile>, Ref<AbstractTile>) { canExecute = true; });
      break;
    case BoardEvents::None:
      break;
  }
  initiated = true;
}

// Changes made during play go to the clone, which leaves editorData as it was read. Without
// editorData the kind's defaults are used.
void AbstractAction::InitData() { data = editorData ? Clone(editorData) : NewData(); }

// OnDestroy calls this too, so it can run more than once for one action. SetPendingAction ignores
// an unchanged state, which keeps a repeat from unlocking twice.
void AbstractAction::DestroyComponent() {
  initiated = false;
  SetPendingAction(false);
  RemoveAll(this, Match3Logic::OnStartGame, Match3Logic::OnShowBoard,
            Match3TurnDirector::OnNewMove);
  Destroy(sceneObject);
}

void AbstractAction::RaiseOnFinishAction() {
  // The flag is cleared before anything else, so a listener that raises the finish again returns
  // here. The finish key is set ahead of the event so that listeners already find it on the
  // blackboard.
  if (!std::exchange(executing, false)) return;
  if (!data->keySettedOnFinish.empty()) SetTemporalData(data->keySettedOnFinish, true);
  OnFinishAction();
}

std::string AbstractAction::GetName() const {
  return data->actionName.empty() ? GetType().Name() : data->actionName;
}

Json AbstractAction::Serialize() const {
  return Json::Object({{GetType().FullName(), data->Serialize()}});
}

void AbstractAction::Deserialize(const Json& jsonData) {
  // Expects the bare record, not the object keyed by type name that Serialize writes around it.
  // The working copy does not change until InitData runs.
  editorData = NewData();
  editorData->Deserialize(jsonData);
}

Ref<Character> AbstractAction::Character() {
  if (!character) character = GetComponentInParent<quillmoor::Character>();
  return character;
}

void AbstractAction::SetPendingAction(bool pending) {
  // The exchange stores the new state and returns the old one; if they match, nothing follows, so
  // repeated calls with the same value do not stack locks.
  if (std::exchange(hasPendingAction, pending) == pending || !Match3Manager::IsInstanceValid())
    return;
  const Ref<AbstractLoseCondition> limit = Match3Manager::Instance()->LoseCondition();
  if (!limit) return;
  if (pending) {
    limit->Lock(this);
  } else {
    limit->Unlock(this);
  }
}

void AbstractAction::SetTemporalData(std::string_view key, Value value) {
  Character()->LogicData[key] = std::move(value);
}

Value AbstractAction::GetTemporalData(std::string_view key) {
  return Character()->LogicData.GetOr(key);
}

}  // namespace quillmoor
