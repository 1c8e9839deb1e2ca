/*
 * Runs the map bay as a state machine: bay, loading, planet, unloading and back to the bay.
 * Selecting a map updates the index, the blackboard and the save; opening it starts the camera
 * flight and the scene load side by side, and the planet state waits for both. Leaving unloads the
 * scene while the camera flies back to its backed-up pose. The states hold little themselves and
 * reach the cameras and loading flags through their owner, the machine. The info window and the
 * dots find the machine through Find, and the dots also follow its index event.
 */
#include "game/map/legacy/GizmetBayFSM.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "game/map/MapController.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(GizmetMemoryData) {
  ENGINE_FIELDS(memoryName, memoryDescription, memoryLocalizationKey, pathInfoPrefab,
                musicAudioEvent, gizmetName, gizmetPowerUp, bundlesNeeded, soundsNeededInMap,
                soundsNeededInGame, locked, unlockedMaterial, lockedMaterial);
}
ENGINE_DESCRIBE(GizmetMemory) { ENGINE_FIELDS(gizmetMemoryData, planet); }
ENGINE_DESCRIBE(CustomGatePathPoint) { ENGINE_FIELDS(name, zPosition); }
ENGINE_DESCRIBE(PathInfo) {
  ENGINE_FIELDS(startZ, endZ, chapter, distance, levelToPathCoordCurve, customGatePathPoint);
}
ENGINE_DESCRIBE(GizmetBayFSM) {
  ENGINE_FIELDS(mainCamera, worldTransform, endCamera, isFTUE, unlockedMapMaterial,
                lockedMapMaterial, planetRenderer, planetDummy, ambienceAudioEvent,
                changePlanetAudioEvent, loadedPlanetAudioEvent, placeholderGizmetMemory);
  ENGINE_METHODS(SelectNextMemory, SelectPreviousMemory, GoToSelectedMap, LeaveMap);
}
ENGINE_DESCRIBE(GizmetBayState) {}
ENGINE_DESCRIBE(GizmetBayFlightState) {}
ENGINE_DESCRIBE(GizmetBayLoadingState) {}
ENGINE_DESCRIBE(GizmetBayPlanetState) {}
ENGINE_DESCRIBE(GizmetBayUnloadingState) {}
ENGINE_DESCRIBE(Gizmet) {
  ENGINE_FIELDS(animator, gizmetBeepAudioEvents, projectorPoint, gizmetTransform, enterAudioEvent,
                exitAudioEvent, isForward);
  ENGINE_METHODS(EnterScreen, ExitScreen, GoForward, GoBack);
}
ENGINE_DESCRIBE(PaginationController) { ENGINE_FIELDS(onDots, offDots); }
ENGINE_DESCRIBE(GizmetInfoWindow) { ENGINE_FIELDS(memoryName, memoryDescription); }
ENGINE_DESCRIBE(GizmetInfoWindowLogic) {
  ENGINE_METHODS(OpenGizmetMemory, LeftButton, RightButton);
}

namespace {

Ref<GizmetBayFSM> Bay(const Ref<Component>& owner) { return owner.As<GizmetBayFSM>(); }

}  // namespace

// --- The machine ---

void GizmetBayFSM::Awake() {
  // Set before the game manager is ready, so Find can already return a bay whose states and map
  // list are still to come from Initialize.
  _current = this;
  if (GameManager::isReady) return Initialize();
  GameManager::WhenReady({this, &GizmetBayFSM::Initialize});
}

void GizmetBayFSM::OnDestroy() {
  Singleton::OnDestroy();
  // The flight states subscribe to the blending event under the bay's name, so this call also
  // drops a flight that is still under way.
  RemoveAll(this, GameManager::OnGameManagerReady, CameraHelpers::OnFinishedBlending);
}

// The states must exist before they join the machine, and the map list and index must be set
// before the bay state is entered, since the info window it may open reads the selected map.
void GizmetBayFSM::Initialize() {
  gizmetBayState = MakeShared<GizmetBayState>();
  loadingState = MakeShared<GizmetBayLoadingState>();
  planetState = MakeShared<GizmetBayPlanetState>();
  unloadingState = MakeShared<GizmetBayUnloadingState>();
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "GizmetBay FSM";
  fsm->AddFSMState({gizmetBayState, loadingState, planetState, unloadingState});
  _mapNames = GameManager::Instance()->GetMaps();
  const auto save = Service::Get<MemoryCard>();
  const std::string current = save && save->user ? save->user->GetCurrentMap() : std::string();
  const auto found = std::find(_mapNames.begin(), _mapNames.end(), current);
  // Without a save, or when the saved map is not in the list, the first map is selected.
  _currentMapIndex = found == _mapNames.end() ? 0 : int(found - _mapNames.begin());
  // The bay has no screen of its own: whatever screen led here gives way to the empty one.
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (!windows->Initialized) {
    windows->Init("Empty");
  } else {
    windows->NavigateTo("Empty");
  }
  // Entering the bay comes after the move to the empty screen, because the state may itself
  // navigate to the info window.
  ChangeStateToGizmetBay();
  StartRoutine(AfterLoadingScreen());
}

Routine GizmetBayFSM::AfterLoadingScreen() {
  if (const auto screen = LoadingScreen::GetActiveLoadingScreen())
    co_await screen->OutroCompleted();
}

// The index is stored unchecked; currentMapName answers an index outside the list with an empty
// string.
void GizmetBayFSM::SetCurrentMapIndex(int index) {
  _currentMapIndex = index;
  OnChangedCurrentMemoryIndex(index);
}

std::string GizmetBayFSM::currentMapName() const {
  return _currentMapIndex >= 0 && _currentMapIndex < int(_mapNames.size())
             ? _mapNames[_currentMapIndex]
             : std::string();
}

const GizmetMemoryData* GizmetBayFSM::currentMemoryData() const {
  return placeholderGizmetMemory ? &placeholderGizmetMemory->gizmetMemoryData : nullptr;
}

Ref<PathInfo> GizmetBayFSM::GetCurrentPathInfo() const {
  return _currentCameraPath ? _currentCameraPath->GetComponent<PathInfo>() : nullptr;
}

// Listeners hear of the new index before the blackboard and the user hold the new name. Saving
// comes last so that the saved game includes the choice.
void GizmetBayFSM::Select(int index) {
  SetCurrentMapIndex(index);
  const std::string name = currentMapName();
  BlackBoard::Instance()->SetCurrentMap(name);
  if (const auto save = Service::Get<MemoryCard>(); save && save->user)
    save->user->SetCurrentMap(name);
  GameManager::Instance()->SaveGame();
}

// Wraps round at the end: with three maps, index 2 leads to 0. SelectPreviousMemory does the
// reverse, from 0 to 2.
void GizmetBayFSM::SelectNextMemory() {
  if (_mapNames.empty()) return;
  Select(_currentMapIndex + 1 >= int(_mapNames.size()) ? 0 : _currentMapIndex + 1);
}

void GizmetBayFSM::SelectPreviousMemory() {
  if (_mapNames.empty()) return;
  Select(_currentMapIndex - 1 < 0 ? int(_mapNames.size()) - 1 : _currentMapIndex - 1);
}

// Only records the target; StartLoadingPlanet applies it. Levels count from 1 and path nodes from
// 0, so level 5 asks for node 4. Without a map or a path drawer the target is the origin.
void GizmetBayFSM::LockEndNodePosition(std::string mapName, int levelNumber) {
  lockNodechapter = std::move(mapName);
  islockNode = true;
  lockNode = levelNumber;
  const Ref<MapController> map = MapController::Find();
  _targetPosition =
      map && map->pathDrawer ? map->pathDrawer->GetNodePosition(levelNumber - 1) : kZero;
}

void GizmetBayFSM::ZoomToPlanet() {
  if (mainCamera) mainCamera->transform->SetPosition({8.8717f, 66.764f, 100.39f});
}

// With avoidState the request is dropped unless the bay state is current, so a button pressed
// during a flight starts no second load.
void GizmetBayFSM::StartLoadingPlanet(std::string mapName, bool avoidState, bool) {
  if (avoidState && !IsFsmInGizmetBayState()) return;
  const GizmetMemoryData* memory = currentMemoryData();
  if (memory && memory->pathInfoPrefab) {
    _currentCameraPath =
        Instantiate(memory->pathInfoPrefab, memory->pathInfoPrefab->transform->Position(),
                    memory->pathInfoPrefab->transform->Rotation());
    // The end camera is the loading flight's target, so it is moved before that state begins. The
    // distance goes to the path just instantiated, not to its prefab.
    if (_currentCameraPath && islockNode) {
      if (endCamera) {
        endCamera->transform->SetPosition(_targetPosition);
        endCamera->transform->SetRotation(_targetRotation);
      }
      if (const auto info = GetCurrentPathInfo()) info->distance = _targetDistance;
    }
  }
  GameManager::Instance()->UpdateLoadingImageBackground(false);
  StartRoutine(LoadPlanetScene(mapName));
  OnStartLoadingPlanet(mapName);
}

// The state changes before the load is awaited, so the camera flies while the scene loads.
// OnEndLoadingPlanet reports the scene alone: the flight may still be going on.
Routine GizmetBayFSM::LoadPlanetScene(std::string mapName) {
  ChangeStateToLoading();
  co_await Scenes::Load(BASIC_MAP_SCENE, SceneMode::Additive);
  SetAsFinishedLoading();
  TryToChangeToStatePlanet();
  OnEndLoadingPlanet(mapName);
}

// Called once by the scene load and once by the landing, in either order; the first call finds one
// flag missing and returns, and the second goes on. Without the reset, the next map would open as
// soon as either half was done.
void GizmetBayFSM::TryToChangeToStatePlanet() {
  if (!CheckEndOfLoading()) return;
  ResetLoadingFlags();
  ChangeStateToPlanet();
}

// Outside the planet state nothing happens, and the callback is not called either. Otherwise it
// runs once the scene is unloaded and the camera path destroyed, whether or not the flight back
// has ended.
Routine GizmetBayFSM::UnloadCurrentPlanet(engine::Action<> callback) {
  if (!IsFsmInPlanetState()) co_return;
  ChangeStateToUnloading();
  co_await Scenes::Unload(BASIC_MAP_SCENE);
  if (_currentCameraPath) Destroy(_currentCameraPath);
  _currentCameraPath = nullptr;
  OnUnloadedPlanet(BASIC_MAP_SCENE);
  if (callback) callback();
}

void GizmetBayFSM::LeaveMap() { StartRoutine(UnloadCurrentPlanet({})); }

void GizmetBayFSM::ChangeStateToGizmetBay(const ValueMap& parameters) {
  fsm->ChangeState(gizmetBayState, parameters);
}
void GizmetBayFSM::ChangeStateToLoading(const ValueMap& parameters) {
  fsm->ChangeState(loadingState, parameters);
}
void GizmetBayFSM::ChangeStateToPlanet(const ValueMap& parameters) {
  fsm->ChangeState(planetState, parameters);
}
void GizmetBayFSM::ChangeStateToUnloading(const ValueMap& parameters) {
  fsm->ChangeState(unloadingState, parameters);
}

// --- Its states ---

// The bay's window comes back with the bay, unless the player is on the way into the last map.
void GizmetBayState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  GizmetBayFSM::OnGizmetBayFSMChangedState();
  if (BlackBoard::Instance()->cameFromGame) {
    owner->StartRoutine(ReenterMap());
  } else if (!WindowManager::Instance()->GetActiveWindow(GizmetBayFSM::INFO_WINDOW)) {
    WindowManager::Instance()->NavigateTo(GizmetBayFSM::INFO_WINDOW);
  }
}

// Waiting for the end of the frame keeps the change to the loading state out of this state's own
// Enter. An empty map name loads nothing.
Routine GizmetBayState::ReenterMap() {
  const auto save = Service::Get<MemoryCard>();
  const std::string map = save && save->user ? save->user->GetCurrentMap() : std::string();
  co_await EndOfFrame();
  if (!map.empty()) Bay(owner)->StartLoadingPlanet(map, true);
}

// The handler calls this state but is registered under the bay, which is why StopListening removes
// it by owner. It is added before the blend starts so that the end cannot be missed.
void GizmetBayFlightState::TakeOff() {
  const Ref<GizmetBayFSM> bay = Bay(owner);
  CameraHelpers::OnFinishedBlending.Add(bay, Bind(this, [this] { OnBlendFinished(); }));
  KelvaneUtils::InitBlending(bay->mainCamera);
  _blending = true;
}

// The target is asked for every frame, so the blend follows a camera that moves; if either camera
// is missing, the frame is skipped.
void GizmetBayFlightState::Update() {
  const Ref<GizmetBayFSM> bay = Bay(owner);
  const Ref<Camera> target = Target();
  if (_blending && bay->mainCamera && target)
    KelvaneUtils::BlendCameraProperties(bay->mainCamera, target);
}

void GizmetBayFlightState::StopListening() {
  CameraHelpers::OnFinishedBlending.RemoveAll(owner);
  _blending = false;
}

// Listening stops before Landed, which may change the state and so start another flight under the
// same owner.
void GizmetBayFlightState::OnBlendFinished() {
  StopListening();
  Landed();
}

// Covers a flight cut short by a state change; after a normal landing the removal merely runs
// again.
void GizmetBayFlightState::Exit(Shared<FSMState> nextState) {
  StopListening();
  FSMState::Exit(nextState);
}

void GizmetBayLoadingState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  TakeOff();
  // This backup is the pose that the unloading state later flies back to.
  KelvaneUtils::CreateBackupIfNotExists(Bay(owner)->mainCamera);
  GizmetBayFSM::OnGizmetBayFSMChangedState();
}

Ref<Camera> GizmetBayLoadingState::Target() const { return Bay(owner)->endCamera; }

void GizmetBayLoadingState::Landed() {
  const Ref<GizmetBayFSM> bay = Bay(owner);
  bay->SetAsFinishedTransition();
  bay->TryToChangeToStatePlanet();
}

// Under the map's camera with a zero local pose, the main camera coincides with it and moves along
// with it. The map is initialised after that, with the camera already in place.
void GizmetBayPlanetState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  GizmetBayFSM::OnGizmetBayFSMChangedState();
  const Ref<GizmetBayFSM> bay = Bay(owner);
  const Ref<MapController> map = MapController::Find();
  if (!map) return;
  if (bay->mainCamera && map->cameraMap) {
    KelvaneUtils::SetParentOf(bay->mainCamera->transform, map->cameraMap->transform);
    bay->mainCamera->transform->SetLocalPosition(kZero);
    bay->mainCamera->transform->SetLocalRotation(kNoRotation);
  }
  map->InitComponent();
}

void GizmetBayUnloadingState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  const Ref<GizmetBayFSM> bay = Bay(owner);
  // UnloadCurrentPlanet enters this state before it unloads the scene, so the camera leaves the
  // map's hierarchy in time and is not destroyed with it.
  if (bay->mainCamera) {
    KelvaneUtils::QuitParentOf(bay->mainCamera->transform);
    bay->mainCamera->transform->SetParent(bay->worldTransform);
  }
  TakeOff();
  GizmetBayFSM::OnGizmetBayFSMChangedState();
}

Ref<Camera> GizmetBayUnloadingState::Target() const { return KelvaneUtils::GetBackup(); }

void GizmetBayUnloadingState::Landed() { Bay(owner)->ChangeStateToGizmetBay(); }

// --- The robot, the dots and the window ---

void Gizmet::EnterScreen() {
  if (animator) animator->SetBool("Enter", true);
}
void Gizmet::ExitScreen() {
  if (animator) animator->SetBool("Enter", false);
}
// isForward lets the animator be told only on a change of direction, and it is kept up to date
// even without an animator.
void Gizmet::GoForward() {
  if (!isForward && animator) animator->SetBool("GoToTable", true);
  isForward = true;
}
void Gizmet::GoBack() {
  if (isForward && animator) animator->SetBool("GoToTable", false);
  isForward = false;
}

void PaginationController::Awake() {
  // The event reports only later changes, so the present index is read here.
  if (const auto bay = GizmetBayFSM::Find()) Show(bay->currentMapIndex());
  GizmetBayFSM::OnChangedCurrentMemoryIndex.Add(this, &PaginationController::Show);
}

void PaginationController::OnDestroy() {
  GizmetBayFSM::OnChangedCurrentMemoryIndex.RemoveAll(this);
}

// For index 1 of three, the second lit dot and the first and third unlit dots are shown. The lists
// may differ in length or have empty entries.
void PaginationController::Show(int index) {
  for (int i = 0; i < int(onDots.size()); ++i)
    if (onDots[i]) onDots[i]->SetActive(i == index);
  for (int i = 0; i < int(offDots.size()); ++i)
    if (offDots[i]) offDots[i]->SetActive(i != index);
}

void GizmetInfoWindow::DynamicConfigure(Shared<WindowViewConfiguration>) {
  const Ref<GizmetBayFSM> bay = GizmetBayFSM::Find();
  if (!bay) return;
  if (memoryName) memoryName->SetText(strings::ToUpper(bay->currentMapName()));
  const GizmetMemoryData* memory = bay->currentMemoryData();
  if (!memory || !memoryDescription) return;
  const auto texts = Service::Get<LocalizationService>();
  // Without a localization service the description's raw text is shown.
  memoryDescription->SetText(texts ? texts->Localize(memory->memoryDescription)
                                   : memory->memoryDescription);
}

void GizmetInfoWindowLogic::WindowPreShow(Ref<Window> shown, bool forward) {
  NivoraWindowLogic::WindowPreShow(shown, forward);
  Refresh();
}

// The load is requested first, while the bay can still name the selected map; the window then
// closes even if there is no bay.
void GizmetInfoWindowLogic::OpenGizmetMemory() {
  if (const auto bay = GizmetBayFSM::Find()) bay->StartLoadingPlanet(bay->currentMapName(), true);
  WindowManager::Instance()->Back(false);
}

void GizmetInfoWindowLogic::LeftButton() {
  if (const auto bay = GizmetBayFSM::Find()) bay->SelectPreviousMemory();
  Refresh();
}

void GizmetInfoWindowLogic::RightButton() {
  if (const auto bay = GizmetBayFSM::Find()) bay->SelectNextMemory();
  Refresh();
}

// Passing null is fine here, as GizmetInfoWindow ignores the configuration and reads everything
// from the bay.
void GizmetInfoWindowLogic::Refresh() {
  if (const auto info = GetComponent<GizmetInfoWindow>()) info->DynamicConfigure(nullptr);
}

}  // namespace quillmoor
