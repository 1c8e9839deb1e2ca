/*
 * Runs a map scene from waking to teardown. Waking snapshots the level context and, without the
 * bay, leaves the setup to Start. The setup waits for the game to be ready, then builds the path,
 * runs the flow, registers the map camera for raycasts and starts the filter's blend at the end of
 * the frame. Windows, line animations and outside callers share one counter that holds the input
 * and the camera's movement, so a DisableInput needs a matching EnableInput. The snapshot keeps
 * the win and the return from a game after the flow's end has cleared them in the live context.
 */
#include "game/map/MapController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/map/CustomActionEnterMapListener.h"
#include "game/map/buttons/AbstractLevelButton.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/flow/FlowManager.h"
#include "game/map/legacy/GizmetBayFSM.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/presentation/cameras/Tobren_LookupFilter.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

ENGINE_DESCRIBE(MapController) {
  ENGINE_FIELDS(flowManager, cameraMap, moveCameraBehaviour, pathDrawer,
                customActionEnterMapListener);
  ENGINE_METHODS(InitComponent);
}

ENGINE_DESCRIBE(MapCameraController) {
  ENGINE_FIELDS(thisCamera, fxFilter, amount_init, bloom_intensity_init, bloom_threshold_init,
                depthfog_init, fogcolor_alpha_init, amount_final, bloom_intensity_final,
                bloom_threshold_final, depthfog_final, fogcolor_alpha_final, blendingTotalTime);
  ENGINE_METHODS(InitCamera);
}

Ref<MapController> MapController::Find() { return _current; }

namespace {

// Both hooks look the map up at each call, so they can be set before a map exists; without one,
// the first answers false and the second does nothing.
[[maybe_unused]] const bool kAnswersTheWindows =
    (GUIInput::screenIsBusy = MapController::IsRunningMapAction,
     GUIInput::holdScreenInput =
         [](ObjectRef by) {
           if (const auto map = MapController::Find()) map->DisableInput(by);
         },
     true);

}  // namespace

bool MapController::IsRunningMapAction() {
  const Ref<MapController> map = Find();
  return map && map->flowManager && map->flowManager->IsRunning;
}

int MapController::NextLevelIndex() {
  const auto save = Service::Get<MemoryCard>();
  return save && save->planetProgression ? save->planetProgression->GetNextLevelFromChapter(
                                               BlackBoard::Instance()->currentMap())
                                         : 0;
}

void MapController::DisableInput(ObjectRef /*sender*/) {
  if (++inputDisableLock < 1) return;
  if (moveCameraBehaviour) moveCameraBehaviour->isEnable = false;
  _isInputLock = true;
}

// With two holders, the first release takes the count from 2 to 1 and stops there; the second
// reaches 0 and frees the input. An unmatched release goes to -1 and is put back to 0, so that it
// cannot cancel out a later DisableInput, though it still raises OnInputEnabled.
void MapController::EnableInput(ObjectRef /*sender*/) {
  if (--inputDisableLock > 0) return;
  inputDisableLock = 0;
  if (moveCameraBehaviour) moveCameraBehaviour->isEnable = true;
  _isInputLock = false;
  OnInputEnabled();
}

// The copies must be taken before the flow ends, because OnFlowCompleted clears isWin and
// cameFromGame in the shared context.
void MapController::CacheBlackboard() {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  cameFromGameBlackBoardCached = context->cameFromGame;
  isWinBlackboardCached = context->isWin;
  isFarthestLevelBlackBoardCached = context->isFarthestLevel;
  wasAlreadyCompletedBlackBoardCached = context->wasAlreadyCompleted;
  levelNumberBlackBoardCached = context->levelNumber;
  context->cameFromMap = false;
  context->isRestart = false;
}

void MapController::Awake() {
  _current = this;
  CacheBlackboard();
  // With the bay loaded, the map's own camera is switched off and _initAtStart stays false, so
  // Start passes over the setup.
  if (GizmetBayFSM::Find()) {
    if (cameraMap) cameraMap->SetEnabled(false);
  } else {
    // The path and its nodes wake after this object in the scene: building the path now would
    // find no nodes and leave the pins unmade.
    _initAtStart = true;
  }
  if (flowManager) flowManager->OnFlowPreChecks.Add(this, &MapController::OnFlowPreChecks);
}

void MapController::Start() {
  // The exchange clears the flag as it reads it, so the setup runs from here once at most.
  if (std::exchange(_initAtStart, false)) InitComponent();
}

void MapController::OnFlowPreChecks() {
  flowManager->OnFlowPreChecks.Remove(this, &MapController::OnFlowPreChecks);
}

void MapController::InitComponent() {
  // Until the game is ready nothing below is touched: the same method is queued, and the later
  // call runs the setup from the top.
  if (!GameManager::isReady) {
    GameManager::WhenReady({this, &MapController::InitComponent});
    return;
  }
  // Called ahead of ExecuteFlow, so that the flow starts after the path's setup.
  if (pathDrawer) pathDrawer->InitPath();
  if (moveCameraBehaviour) moveCameraBehaviour->SetEnabled(true);
  if (flowManager) {
    if (!flowManager->Initialized)
      flowManager->Init(
          [](const std::string& text) { CrashlyticsController::SendBreadCrum(text); });
    // Added before ExecuteFlow, so that a flow which completes within that call is still heard.
    flowManager->OnFlowCompleted.Add(this, &MapController::OnFlowCompleted);
    flowManager->ExecuteFlow();
  }
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (!windows->Initialized) windows->Init("Empty");
  const Ref<BraskInputManager> input = BraskInputManager::Instance();
  input->Init();
  // Taking the camera out before adding it keeps a repeated setup from registering it twice.
  input->RemoveCameraForRaycast(cameraMap);
  input->CleanNullCameras();
  input->AddNewCameraForRaycast(cameraMap);
  if (moveCameraBehaviour) moveCameraBehaviour->InitComponent();
  StartRoutine(InitCameraAtEndOfFrame());
  // InitComponent can be called again, and the flag keeps the listeners from being added a second
  // time: a window must raise the lock count once as it opens and lower it once as it closes.
  if (!_subscribedToWindows) {
    WindowLogic::OnEnter.Add(this, &MapController::OnWindowEnter);
    WindowLogic::OnExit.Add(this, &MapController::OnWindowExit);
    _subscribedToWindows = true;
  }
}

// The camera is tested after the wait, as it may have gone by then; one without a
// MapCameraController gets no blend.
Routine MapController::InitCameraAtEndOfFrame() {
  co_await EndOfFrame();
  if (!cameraMap) co_return;
  if (const auto blend = cameraMap->GetComponent<MapCameraController>()) blend->InitCamera();
}

// The flags are cleared at the flow's end and not on waking, so that its actions can still read
// them while it runs.
void MapController::OnFlowCompleted() {
  flowManager->OnFlowCompleted.Remove(this, &MapController::OnFlowCompleted);
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->isWin = false;
  context->cameFromGame = false;
}

void MapController::OnWindowEnter(const std::string&) { DisableInput(this); }
void MapController::OnWindowExit(const std::string&) { StartRoutine(ReleaseNextFrame()); }

// The lock outlasts the window by a frame. When one window closes and another opens in the same
// frame, the count goes from 1 to 2 and back to 1, so the input is not freed between them.
Routine MapController::ReleaseNextFrame() {
  co_await NextFrame();
  EnableInput(this);
}

// Starts no movement itself: it stores the level and waits for the camera's static event.
void MapController::MovingToNextLevel(int levelIndex) {
  levelToAutomoving = levelIndex;
  MovePathCameraBehaviour::OnAutoMovingEnded.Add(this, &MapController::OnAutoMovingEnded);
}

// The listener is removed first, so one request answers to one movement, even when that movement
// was forced to end. A level without a button is passed over.
void MapController::OnAutoMovingEnded(bool forced) {
  MovePathCameraBehaviour::OnAutoMovingEnded.Remove(this, &MapController::OnAutoMovingEnded);
  if (forced || !pathDrawer) return;
  if (const auto button = pathDrawer->GetAbstractLevelButtonFromLevelIndex(levelToAutomoving))
    button->OpenButtonLevelInfo();
}

// Takes one count of the shared lock, which OnLineAnimationEnded gives back; the level index plays
// no part.
void MapController::ForceOpenPrelevelAfterPathUpdate(int /*levelIndex*/) {
  DisableInput(this);
  AbstractPathDrawer::OnLineAnimationEnded.Add(this, &MapController::OnLineAnimationEnded);
}

void MapController::OnLineAnimationEnded() {
  AbstractPathDrawer::OnLineAnimationEnded.Remove(this, &MapController::OnLineAnimationEnded);
  EnableInput(this);
}

void MapController::OnDestroy() {
  Singleton::OnDestroy();
  // These events are static and outlive the map, so its listeners must be taken off by hand.
  RemoveAll(this, WindowLogic::OnEnter, WindowLogic::OnExit,
            MovePathCameraBehaviour::OnAutoMovingEnded, AbstractPathDrawer::OnLineAnimationEnded);
  if (flowManager) {
    RemoveAll(this, flowManager->OnFlowCompleted, flowManager->OnFlowPreChecks);
  }
  DisableInput(this);
  // Instance is asked for only when there is one already, so that the teardown does not make a new
  // input manager.
  if (BraskInputManager::IsInstanceValid()) {
    const Ref<BraskInputManager> input = BraskInputManager::Instance();
    input->RemoveCameraForRaycast(cameraMap);
    input->CleanNullCameras();
  }
}

// --- The camera's filter ---

void MapCameraController::InitCamera() {
  if (thisCamera) thisCamera->SetEnabled(true);
  // A repeated call starts the blend again from the initial values.
  blendingCurrentTime = 0;
  StartRoutine(Blending());
}

// With a total of 1 second, a pass at 0.25 seconds blends a quarter of the way. A total of 0 skips
// the loop, and with it the division, and goes straight to the final values. The closing Blend(1)
// makes the end exact, whatever the length of the last frame.
Routine MapCameraController::Blending() {
  while (blendingTotalTime > blendingCurrentTime) {
    Blend(blendingCurrentTime / blendingTotalTime);
    co_await EndOfFrame();
    blendingCurrentTime += Time::DeltaTime();
  }
  Blend(1);
  OnBlendFinished();
}

void MapCameraController::Blend(float amount) {
  const float a = Clamp(amount, 0, 1);
  if (!fxFilter) return;
  // Linear between the two ends: with the default fields, amount runs from 0 to 0.83 and stands at
  // 0.415 halfway.
  const auto mix = [a](float from, float to) { return from + (to - from) * a; };
  fxFilter->amount = mix(amount_init, amount_final);
  fxFilter->Bloom_intensity = mix(bloom_intensity_init, bloom_intensity_final);
  fxFilter->Bloom_threshold = mix(bloom_threshold_init, bloom_threshold_final);
  fxFilter->DepthFog = mix(depthfog_init, depthfog_final);
  // The fields hold the fog's alpha from 0 to 255 and the filter is given a fraction: the default
  // end of 90 becomes about 0.353.
  fxFilter->fogColor.a = mix(fogcolor_alpha_init / 255, fogcolor_alpha_final / 255);
}

}  // namespace quillmoor
