/*
 * Plays scripted map animations for a newly opened gate and decides whether a scripted event may
 * play at all. HandleOnGateOpened picks the actions for the gate's level and then waits for the
 * camera's automatic move to end. OnAutoMovingEnded starts PlayProgrammedEvents, which runs the
 * actions one by one, and OpenGateLevelInfo finishes by opening the level's info. ValidateEvent
 * stands apart from that chain: it weighs an action's conditions against the saved progression and
 * the map's cached result of the last level.
 */
#include "game/map/CustomActionEnterMapListener.h"

#include "engine/reflect/Describe.h"
#include "game/map/MapController.h"
#include "game/map/buttons/AbstractLevelButton.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(MapEventData) {
  ENGINE_FIELDS(flowAction, range, startLevelNumber, endLevelNumber, ocurrence, trigger,
                blockMapFlow);
}
ENGINE_DESCRIBE(CustomActionEnterMap) {
  ENGINE_FIELDS(custom_action_key, progresionValidation, actions);
}
ENGINE_DESCRIBE(ParActionLevelNumber) { ENGINE_FIELDS(customAction, levelNumber); }
ENGINE_DESCRIBE(CustomActionEnterMapListener) {
  ENGINE_FIELDS(customUnlockGateActions);
  ENGINE_METHODS(ReportActionCompleted);
}

using MapEvent = MapEventData;

CustomActionEnterMap CustomActionEnterMap::Copy() const {
  CustomActionEnterMap copy = *this;
  copy.progresionValidation = progresionValidation.Copy();
  return copy;
}

void CustomActionEnterMapListener::Awake() {
  // Actions registered before Awake are dropped here, so only those added later can match a gate.
  customUnlockGateActions.clear();
  _memoryCard = Service::Get<MemoryCard>();
}

void CustomActionEnterMapListener::OnDestroy() {
  // Both events are static and outlive this component. Destruction may come while a camera move or
  // an action is still awaited, before the handlers have removed themselves.
  RemoveAll(this, OnActionCompleted, MovePathCameraBehaviour::OnAutoMovingEnded);
}

void CustomActionEnterMapListener::HandleOnGateOpened(std::string /*chapter*/,
                                                      std::string /*coreMemoryKey*/,
                                                      int levelIndex) {
  programmedUnlockGateActions.clear();
  // Level numbers count from one and indices from zero: a gate at index 9 picks the entries for
  // level number 10.
  for (const ParActionLevelNumber& entry : customUnlockGateActions)
    if (entry.levelNumber == levelIndex + 1)
      programmedUnlockGateActions.push_back(entry.customAction);
  gateOpened = levelIndex;
  MovePathCameraBehaviour::OnAutoMovingEnded.Add(this,
                                                 &CustomActionEnterMapListener::OnAutoMovingEnded);
}

void CustomActionEnterMapListener::OnAutoMovingEnded(bool /*forced*/) {
  // The handler serves one gate opening, so later camera moves must not start the actions again.
  MovePathCameraBehaviour::OnAutoMovingEnded.Remove(
      this, &CustomActionEnterMapListener::OnAutoMovingEnded);
  const Ref<MapController> map = MapController::Find();
  const Ref<CustomActionEnterMapListener> listener =
      map && map->customActionEnterMapListener ? map->customActionEnterMapListener : this;
  // The routine takes the list by value, so clearing the listener's list later cannot disturb it.
  // With an empty list it goes straight to opening the level info.
  StartRoutine(PlayProgrammedEvents(listener->programmedUnlockGateActions,
                                    Bind(this, &CustomActionEnterMapListener::OpenGateLevelInfo)));
}

void CustomActionEnterMapListener::OpenGateLevelInfo() {
  const Ref<MapController> map = MapController::Find();
  const Ref<CustomActionEnterMapListener> listener =
      map && map->customActionEnterMapListener ? map->customActionEnterMapListener : this;
  // Cleared ahead of the early return, so the actions are dropped even when there is no map or
  // path.
  listener->programmedUnlockGateActions.clear();
  if (!map || !map->pathDrawer) return;
  if (const auto button = map->pathDrawer->GetAbstractLevelButtonFromLevelIndex(gateOpened))
    button->OpenButtonLevelInfo();
}

// Each action's handler is dropped as soon as its key is reported, and on destruction, so that
// handlers neither pile up over the actions nor outlive the scene.
Routine CustomActionEnterMapListener::PlayProgrammedEvents(
    std::vector<CustomActionEnterMap> actions, Action<> lastAction) {
  for (const CustomActionEnterMap& action : actions) {
    currentActionKey = action.custom_action_key;
    // The flag is reset and the handler added before the action starts, since an action may report
    // its key at once and that report would otherwise be lost.
    currenActionCompleted = false;
    OnActionCompleted.Add(this, &CustomActionEnterMapListener::OnCustomActionCompleted);
    action.actions();
    // An action that never reports its key holds up the rest of the list and the final call.
    co_await Until([this] { return currenActionCompleted; });
  }
  if (lastAction) lastAction();
}

void CustomActionEnterMapListener::OnCustomActionCompleted(const std::string& key) {
  if (key != currentActionKey) return;
  currenActionCompleted = true;
  OnActionCompleted.Remove(this, &CustomActionEnterMapListener::OnCustomActionCompleted);
}

int CustomActionEnterMapListener::GetFarthestLevel() const {
  if (!_memoryCard || !_memoryCard->planetProgression) return -1;
  return _memoryCard->planetProgression->FarthestLevelFinished(BlackBoard::Instance()->currentMap(),
                                                               QuillmoorConstants::LEVEL_NODES);
}

bool CustomActionEnterMapListener::EvaluateWinLoseTrigger(const MapEventData& data, bool haveWon,
                                                          bool haveLost) {
  switch (data.trigger) {
    case MapEvent::TriggerType::AfterLose:
      return haveLost;
    case MapEvent::TriggerType::AfterWin:
      return haveWon;
    // The unlock triggers pass here because ValidateEvent checks the level button itself where it
    // needs to.
    default:
      return true;
  }
}

bool CustomActionEnterMapListener::WasPlayedOnce(const CustomActionEnterMap& action) const {
  if (!_memoryCard || !_memoryCard->planetProgression) return false;
  const int start = action.progresionValidation.startLevelNumber;
  const std::string& map = BlackBoard::Instance()->currentMap();
  const auto progression = _memoryCard->planetProgression;
  if (const auto slot = progression->GetLevelInfo(map, QuillmoorConstants::LEVEL_NODES, start - 1))
    return slot->stars > 1;
  return start - 1 < progression->LastLevelIndexFinished(map, QuillmoorConstants::LEVEL_NODES);
}

bool CustomActionEnterMapListener::ValidateEvent(const CustomActionEnterMap& action) const {
  const MapEventData& v = action.progresionValidation;
  if (!GameManager::ExistObjectOfThisType() || !_memoryCard || !_memoryCard->planetProgression)
    return false;
  const Ref<MapController> map = MapController::Find();
  if (!map) return false;
  // With a farthest value of 9, justNext holds for level number 10, and the world counts as
  // completed when the path has 10 nodes.
  const int farthest = GetFarthestLevel();
  const int level = map->levelNumberBlackBoardCached;
  const int nodes = map->pathDrawer ? map->pathDrawer->GetNodeCount() : 0;
  const bool justNext = level == farthest + 1;
  // Both results need an arrival from a level, so opening the map any other way satisfies neither
  // AfterWin nor AfterLose.
  const bool lost = !map->isWinBlackboardCached && map->cameFromGameBlackBoardCached;
  const bool won = map->isWinBlackboardCached && map->cameFromGameBlackBoardCached;
  const auto unlocked = [&](int levelNumber) {
    const auto button = map->pathDrawer
                            ? map->pathDrawer->GetAbstractLevelButtonFromLevelIndex(levelNumber - 1)
                            : nullptr;
    return button && button->isUnlocked;
  };

  switch (v.ocurrence) {
    case MapEvent::OccurrenceType::Once:
      // Once can only reject; an event not yet played must still pass the range check below. The
      // next two cases decide alone and ignore range and trigger.
      if (WasPlayedOnce(action)) return false;
      break;
    case MapEvent::OccurrenceType::CompletedWorld:
      if (nodes != farthest + 1) return false;
      if (!BlackBoard::Instance()->cameFromGame) return true;
      // After a level, this is false for the case that AfterWinLastLevel handles, a farthest level
      // just finished.
      return !justNext || !map->isFarthestLevelBlackBoardCached;
    case MapEvent::OccurrenceType::AfterWinLastLevel:
      return justNext && nodes == farthest + 1 && map->isWinBlackboardCached &&
             map->isFarthestLevelBlackBoardCached;
    default:
      break;
  }

  const int next = farthest + 1;
  switch (v.range) {
    case MapEvent::RangeType::OnlyOne:
      if (next == v.startLevelNumber) return justNext && EvaluateWinLoseTrigger(v, won, lost);
      // Away from the start level only IsUnlocked can pass, whatever was won or lost.
      return v.trigger == MapEvent::TriggerType::IsUnlocked && unlocked(v.startLevelNumber);
    case MapEvent::RangeType::None:
      return true;
    case MapEvent::RangeType::Ranged:
      // IsUnlocked also accepts one level before the range: for levels 5 to 8, a next of 4 passes
      // if level 5's button is unlocked. Other triggers need 5 to 8.
      if (v.startLevelNumber - 1 <= next && next <= v.endLevelNumber &&
          v.trigger == MapEvent::TriggerType::IsUnlocked)
        return unlocked(v.startLevelNumber);
      if (next < v.startLevelNumber || next > v.endLevelNumber) return false;
      return EvaluateWinLoseTrigger(v, won, lost);
  }
  return false;
}

}  // namespace quillmoor
