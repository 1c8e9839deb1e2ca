/*
 * Implements the steps that a map flow is built from: they move the camera, animate the path,
 * update level buttons and hold or release input. In an evaluation Init caches what is needed,
 * Condition reads it together with the map's cached result of the last level, and Action does the
 * work. Steps with immediate work call ActionCompleted straight away, while those that wait for an
 * animation or a camera move subscribe to a static event, lock input and complete in the handler.
 * ShowNextLevelInfo is the exception, as it leaves the flow waiting on it.
 */
#include "game/map/flow/MapFlowActions.h"

#include "engine/reflect/Describe.h"
#include "game/map/MapController.h"
#include "game/map/buttons/AbstractLevelButton.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/legacy/GizmetBayFSM.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ProgressionSlots.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(MapFlowAction) {}
ENGINE_DESCRIBE(MapFlowActionToTheNextLevel) {}
ENGINE_DESCRIBE(AnimatePathDrawer) {}
ENGINE_DESCRIBE(DisableCounterButtonsInteractable) {}
ENGINE_DESCRIBE(EnableCounterButtonsInteractable) {}
ENGINE_DESCRIBE(EndPoint) {}
ENGINE_DESCRIBE(InitNodes) { ENGINE_FIELDS(delay, waitForDelay); }
ENGINE_DESCRIBE(MapAnimation) {}
ENGINE_DESCRIBE(MoveMap) {}
ENGINE_DESCRIBE(SetCameraInNode) {}
ENGINE_DESCRIBE(SetCameraInPathDistance) { ENGINE_FIELDS(distance); }
ENGINE_DESCRIBE(SetCameraMaxDistance) {}
ENGINE_DESCRIBE(SetInputsEnable) {}
ENGINE_DESCRIBE(MapFlowActionOnTheNextLevel) {}
ENGINE_DESCRIBE(ShowNextLevelInfo) {}
ENGINE_DESCRIBE(UnlockNextLevelButton) {}
ENGINE_DESCRIBE(UpdateLastPlayedLevelButton) {}

// --- What they share ---

Routine MapFlowAction::CheckCondition(engine::Action<bool> hasToRun) {
  // The answer is given before the first suspension, so Action may run, complete and start the
  // next batch inside this call. The co_await after it also makes the function a coroutine.
  hasToRun(Condition());
  co_await NextFrame();
}

Ref<MapController> MapFlowAction::Map() { return MapController::Find(); }

// Without a map this is false, so conditions built on it fail and their steps are skipped.
bool MapFlowAction::WonTheFarthestLevel() {
  const Ref<MapController> map = Map();
  return map && map->isFarthestLevelBlackBoardCached && map->cameFromGameBlackBoardCached &&
         map->isWinBlackboardCached;
}

int MapFlowAction::NodeCount() {
  const Ref<MapController> map = Map();
  return map && map->pathDrawer ? map->pathDrawer->GetNodeCount() : 0;
}

int MapFlowAction::LastPlayedLevel() {
  const Ref<MapController> map = Map();
  return map ? map->levelNumberBlackBoardCached : 0;
}

// The steps share one lock context, which is why SetInputsEnable can release it without having
// taken it.
void MapFlowAction::Lock() {
  InputManager::Instance()->AddLockContext(InputManagerLockContext::MapFlowAction);
}

void MapFlowAction::Unlock() {
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::MapFlowAction);
}

void MapFlowActionToTheNextLevel::Init() {
  maxLevel = NodeCount();
  lastPlayedLevel = LastPlayedLevel();
}

bool MapFlowActionToTheNextLevel::Condition() {
  // Level numbers start at 1, so the last level's number equals the node count. With 40 nodes,
  // winning level 39 runs the step, and winning level 40 does not, as no node follows.
  return WonTheFarthestLevel() && maxLevel != lastPlayedLevel;
}

// Input is released first because ActionCompleted may start the next step at once, and a lock
// taken by that step would otherwise be removed here.
void MapFlowActionToTheNextLevel::Complete() {
  Unlock();
  ActionCompleted();
}

// --- The path's line ---

void AnimatePathDrawer::Action() {
  // Subscribed before the animation starts, so an end reported during the call is not missed.
  AbstractPathDrawer::OnLineAnimationEnded.Add(this, &AnimatePathDrawer::OnLineAnimationEnded);
  Lock();
  Map()->pathDrawer->StartPathLineAnimation();
}

void AnimatePathDrawer::OnLineAnimationEnded() {
  // The event is static and outlives this step's turn; staying subscribed would complete the step
  // again at a later line animation.
  AbstractPathDrawer::OnLineAnimationEnded.Remove(this, &AnimatePathDrawer::OnLineAnimationEnded);
  Complete();
}

// --- Buttons and input ---

void DisableCounterButtonsInteractable::Action() {
  // This flag on the map is separate from the InputManager lock and stays set until
  // EnableCounterButtonsInteractable, or other code, clears it. The step completes even without a
  // map.
  if (const auto map = Map()) map->MapFlowInputLock = true;
  ActionCompleted();
}

void EnableCounterButtonsInteractable::Action() {
  if (const auto map = Map()) map->MapFlowInputLock = false;
  ActionCompleted();
}

// waitForDelay decides which of the two methods completes the step, so it is reported once. When
// false, the flow goes on and the nodes are initialized later, in the background.
void InitNodes::Action() {
  StartRoutine(InitAfterDelay());
  if (!waitForDelay) ActionCompleted();
}

Routine InitNodes::InitAfterDelay() {
  co_await Seconds(delay);
  // The map is looked up after the delay, because it may have changed or gone in the meantime.
  if (const auto map = Map(); map && map->pathDrawer) map->pathDrawer->InitNodes();
  if (waitForDelay) ActionCompleted();
}

void SetInputsEnable::Action() {
  Unlock();
  if (const auto map = Map()) map->EnableInput(this);
  ActionCompleted();
}

// --- Keyed animations ---

void MapAnimation::Action() {
  CustomActionEnterMapListener::OnActionCompleted.Add(this, &MapAnimation::OnAnimationCompleted);
  Lock();
  for (const CustomActionEnterMap& animation : animationsToPlay) {
    animationsPlaying.push_back(animation.custom_action_key);
    animation.actions();
  }
}

// Each report removes one matching entry, so a key that is playing twice needs two reports. Keys
// that are not in the list are ignored: with "a" and "b" playing, a report of "c" changes nothing.
void MapAnimation::OnAnimationCompleted(const std::string& key) {
  if (const auto it = std::find(animationsPlaying.begin(), animationsPlaying.end(), key);
      it != animationsPlaying.end())
    animationsPlaying.erase(it);
  if (!animationsPlaying.empty()) return;
  CustomActionEnterMapListener::OnActionCompleted.Remove(this, &MapAnimation::OnAnimationCompleted);
  Unlock();
  ActionCompleted();
}

// --- The camera ---

void MoveMap::Init() {
  nextLevelIndex = MapController::NextLevelIndex();
  // The base Init is still needed, as the inherited Condition compares the two values it caches.
  MapFlowActionToTheNextLevel::Init();
}

void MoveMap::Action() {
  MovePathCameraBehaviour::OnAutoMovingEnded.Add(this, &MoveMap::OnAutoMovingEnded);
  Lock();
  const Ref<MovePathCameraBehaviour> camera = Map()->moveCameraBehaviour;
  camera->StartAutoMove(AbstractPathDrawer::GetNodeDistance(nextLevelIndex), 1.0f);
  // Node distances and camera positions go by index, from 0, while the maximum takes a level
  // number, from 1: index 7 asks for level 8.
  camera->SetMaxDistance(nextLevelIndex + 1);
}

// The argument tells whether a touch cut the move short. Both cases complete the step, so a player
// who grabs the camera does not stall the flow.
void MoveMap::OnAutoMovingEnded(bool) {
  MovePathCameraBehaviour::OnAutoMovingEnded.Remove(this, &MoveMap::OnAutoMovingEnded);
  Complete();
}

// A locked node is a level number, as the bay stores it: its node is the one before.
void SetCameraInNode::Init() { nextLevelIndex = MapController::NextLevelIndex(); }

void SetCameraInNode::Action() {
  const Ref<MapController> map = Map();
  const Ref<MovePathCameraBehaviour> camera = map ? map->moveCameraBehaviour : nullptr;
  if (camera) {
    const Ref<GizmetBayFSM> bay = GizmetBayFSM::Find();
    // A locked bay node takes priority over the level just played, which takes priority over the
    // next level. Stored level numbers are turned into indexes: lock node 12 puts the camera at
    // 11.
    if (bay && bay->islockNode) {
      camera->SetCameraAtLevel(bay->lockNode - 1);
      // The request is used up, so the next evaluation falls through to the other cases unless the
      // bay sets it again.
      bay->islockNode = false;
    } else if (map->cameFromGameBlackBoardCached) {
      camera->SetCameraAtLevel(map->levelNumberBlackBoardCached - 1);
    } else {
      camera->SetCameraAtLevel(nextLevelIndex);
    }
  }
  ActionCompleted();
}

void SetCameraInPathDistance::Action() {
  // Writes the distance directly, with no range check at this point.
  if (const auto map = Map(); map && map->moveCameraBehaviour)
    map->moveCameraBehaviour->T_CurrentDistance = distance;
  ActionCompleted();
}

void SetCameraMaxDistance::Init() {
  const auto map = Map();
  pathDrawerPlanet = map && map->pathDrawer ? map->pathDrawer.As<PathDrawerPlanet>() : nullptr;
}

// Without a planet's path the maximum is asked for level 0, which never lowers it.
void SetCameraMaxDistance::Action() {
  if (const auto map = Map(); map && map->moveCameraBehaviour)
    map->moveCameraBehaviour->SetMaxDistance(
        pathDrawerPlanet ? pathDrawerPlanet->MaxVisibleLevelNumber() : 0);
  ActionCompleted();
}

// --- The next level ---

void MapFlowActionOnTheNextLevel::Init() {
  // Kept for the whole evaluation, so that the condition and the action work on the same map and
  // the same index.
  _mapController = Map();
  nextLevelIndex = MapController::NextLevelIndex();
}

Ref<AbstractLevelButton> MapFlowActionOnTheNextLevel::NextLevelButton() const {
  return _mapController && _mapController->pathDrawer
             ? _mapController->pathDrawer->GetAbstractLevelButtonFromLevelIndex(nextLevelIndex)
             : nullptr;
}

void ShowNextLevelInfo::Init() {
  // Must come first, since NextLevelButton reads the map and the index that the base Init stores.
  MapFlowActionOnTheNextLevel::Init();
  levelButton = NextLevelButton();
}

bool ShowNextLevelInfo::Condition() { return WonTheFarthestLevel() && levelButton; }

// Neither path calls ActionCompleted, so the flow manager stays on this step and IsRunning remains
// true.
void ShowNextLevelInfo::Action() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (!windows->currentPopup) return levelButton->OpenButtonLevelInfo();
  windows->OnStateChanged.Add(this, &ShowNextLevelInfo::OnWindowManagerStateChanged);
}

void ShowNextLevelInfo::OnWindowManagerStateChanged(bool ready) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // May be called several times; it stays subscribed until the manager reports ready with no popup
  // open.
  if (!ready || windows->currentPopup) return;
  windows->OnStateChanged.Remove(this, &ShowNextLevelInfo::OnWindowManagerStateChanged);
  // Tested again, as the button may have been destroyed during the wait.
  if (levelButton) levelButton->OpenButtonLevelInfo();
}

void ShowNextLevelInfo::OnDestroy() {
  // Covers being destroyed while still waiting for a popup: the window manager could otherwise
  // call a listener that is gone.
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->OnStateChanged.RemoveAll(this);
}

bool UnlockNextLevelButton::Condition() {
  // The index starts at 0, so with 40 nodes 39 is the last valid one and 40 means there is nothing
  // left to unlock.
  return WonTheFarthestLevel() && nextLevelIndex < NodeCount();
}

void UnlockNextLevelButton::Action() {
  levelButton = NextLevelButton();
  if (levelButton) {
    levelButton->SetUnlockedWithoutAnimation();
    levelButton->SetIsActive(true);
  }
  ActionCompleted();
}

bool UpdateLastPlayedLevelButton::Condition() {
  // Any win is enough here, including a replay of an earlier level, unlike the steps that need the
  // farthest one.
  return _mapController && _mapController->isWinBlackboardCached;
}

// The level's end saves its slot before the map opens; without one the stars stay as they are.
void UpdateLastPlayedLevelButton::Action() {
  // The same index serves the button and the save slot: level 5 is node 4.
  const int node = _mapController->levelNumberBlackBoardCached - 1;
  const auto save = Service::Get<MemoryCard>();
  const auto button = _mapController->pathDrawer
                          ? _mapController->pathDrawer->GetAbstractLevelButtonFromLevelIndex(node)
                          : nullptr;
  const auto slot = save && save->planetProgression ? save->planetProgression->GetLevelInfo(
                                                          BlackBoard::Instance()->currentMap(),
                                                          QuillmoorConstants::LEVEL_NODES, node)
                                                    : nullptr;
  if (button && slot)
    button->SetNumberOfStars(slot->stars, !_mapController->wasAlreadyCompletedBlackBoardCached);
  ActionCompleted();
}

}  // namespace quillmoor
