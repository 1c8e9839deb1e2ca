#pragma once

#include "engine/animation/Curve.h"
#include "game/startup/boot/Singleton.h"
#include "game/startup/states/FSM.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class PathInfo;

/// What a memory of the bay tells of a map.
struct GizmetMemoryData {
  ENGINE_STRUCT(GizmetMemoryData)

  std::string memoryName, memoryDescription, memoryLocalizationKey;
  Ref<SceneObject> pathInfoPrefab;  ///< The camera's way into the map.
  std::string musicAudioEvent, gizmetName, gizmetPowerUp;
  std::vector<std::string> bundlesNeeded, soundsNeededInMap, soundsNeededInGame;
  bool locked = false;
  Shared<Material> unlockedMaterial, lockedMaterial;

  /// Every memory is open.
  bool Locked() const { return false; }
};

/// A memory that the bay's robot projects: one stands for every map.
class GizmetMemory : public Component {
  ENGINE_TYPE(GizmetMemory, Component)

 public:
  GizmetMemoryData gizmetMemoryData;
  Ref<Transform> planet;
};

/// A named place on a map's camera path.
struct CustomGatePathPoint {
  ENGINE_STRUCT(CustomGatePathPoint)

  std::string name;
  float zPosition = 0;
};

/// Where the camera may go on a map.
class PathInfo : public Component {
  ENGINE_TYPE(PathInfo, Component)

 public:
  float startZ = 0, endZ = 0;
  std::string chapter;
  float distance = 0;
  Curve levelToPathCoordCurve;
  std::vector<CustomGatePathPoint> customGatePathPoint;
};

/// The bay where the player flips through the maps of the levels list and flies into one, while
/// its map scene loads beside the bay; leaving the map reverses the flight.
class GizmetBayFSM : public Singleton<GizmetBayFSM> {
  ENGINE_TYPE(GizmetBayFSM, Singleton<GizmetBayFSM>)

 public:
  static constexpr char BASIC_MAP_SCENE[] = "BasicMap";
  static constexpr char INFO_WINDOW[] = "GizmetInfoWindow";

  static inline Event<> OnGizmetBayFSMChangedState;
  static inline Event<int> OnChangedCurrentMemoryIndex;
  static inline Event<const std::string&> OnStartLoadingPlanet, OnEndLoadingPlanet,
      OnUnloadedPlanet;

  /// The one in the loaded scenes, without making one.
  static Ref<GizmetBayFSM> Find() { return _current; }

  Ref<Camera> mainCamera;
  Ref<Transform> worldTransform;
  Ref<Camera> endCamera;
  bool isFTUE = false;
  Shared<Material> unlockedMapMaterial, lockedMapMaterial;
  Ref<Renderer> planetRenderer;
  Ref<Transform> planetDummy;
  std::string ambienceAudioEvent = "GizmetBayAmbience";
  std::string changePlanetAudioEvent = "GizmetBayPlanetChange";
  std::string loadedPlanetAudioEvent = "GizmetBayGoButton";
  std::vector<std::string> _mapNames;
  Ref<GizmetMemory> placeholderGizmetMemory;
  Ref<SceneObject> _currentCameraPath;
  Ref<FSM> fsm;
  Shared<FSMState> gizmetBayState, loadingState, planetState, unloadingState;
  Vec3 _targetPosition{};
  Quat _targetRotation = kNoRotation;
  float _targetDistance = 0;
  bool islockNode = false;
  std::string lockNodechapter;
  int lockNode = 0;  ///< A level number, from 1.
  bool finishedLoading = false;
  bool finishedTransition = false;

  int currentMapIndex() const { return _currentMapIndex; }
  void SetCurrentMapIndex(int index);
  std::string currentMapName() const;
  const GizmetMemoryData* currentMemoryData() const;
  Ref<Camera> MainCamera() const { return mainCamera; }
  Ref<PathInfo> GetCurrentPathInfo() const;

  void StartLoadingPlanet(std::string mapName, bool avoidState, bool reloadSoundAssets = false);
  Routine UnloadCurrentPlanet(engine::Action<> callback);
  void SelectNextMemory();
  void SelectPreviousMemory();
  void LockEndNodePosition(std::string mapName, int levelNumber);
  void ZoomToPlanet();
  void UpdatePlanetRender() {}
  void ActivateCurrentPlanet() {}
  void OnEnterIdlePlanet() {}
  /// For the bay's buttons: loads the selected map.
  void GoToSelectedMap() { StartLoadingPlanet(currentMapName(), true); }
  void LeaveMap();

  bool IsFsmInGizmetBayState() const { return IsIn(gizmetBayState); }
  bool IsFsmInLoadingState() const { return IsIn(loadingState); }
  bool IsFsmInPlanetState() const { return IsIn(planetState); }
  bool IsFsmInUnloadingState() const { return IsIn(unloadingState); }
  void ChangeStateToGizmetBay(const ValueMap& parameters = {});
  void ChangeStateToLoading(const ValueMap& parameters = {});
  void ChangeStateToPlanet(const ValueMap& parameters = {});
  void ChangeStateToUnloading(const ValueMap& parameters = {});
  void SetAsFinishedLoading() { finishedLoading = true; }
  void SetAsFinishedTransition() { finishedTransition = true; }
  void ResetLoadingFlags() { finishedLoading = finishedTransition = false; }
  bool CheckEndOfLoading() const { return finishedLoading && finishedTransition; }
  void TryToChangeToStatePlanet();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void Select(int index);
  bool IsIn(const Shared<FSMState>& state) const { return fsm && fsm->GetCurrentState() == state; }
  Routine LoadPlanetScene(std::string mapName);
  Routine AfterLoadingScreen();

  static inline Ref<GizmetBayFSM> _current;  ///< The one that woke last; empty once it is gone.
  int _currentMapIndex = 0;
};

/// The bay itself: it enters the map that the player last played when coming back from a level.
class GizmetBayState : public FSMState {
  ENGINE_TYPE(GizmetBayState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;

 private:
  Routine ReenterMap();
};

/// A flight of the bay's camera, which blends it towards a pose frame by frame until the blend
/// reports its end.
class GizmetBayFlightState : public FSMState {
  ENGINE_TYPE(GizmetBayFlightState, FSMState)

 public:
  void Update() override;
  void Exit(Shared<FSMState> nextState) override;

 protected:
  /// Starts the blend from where the camera is now.
  void TakeOff();
  /// Where the flight ends.
  virtual Ref<Camera> Target() const = 0;
  virtual void Landed() = 0;

 private:
  void OnBlendFinished();
  void StopListening();
  bool _blending = false;
};

/// The flight into a map while its scene loads.
class GizmetBayLoadingState : public GizmetBayFlightState {
  ENGINE_TYPE(GizmetBayLoadingState, GizmetBayFlightState)

 public:
  void Enter(const ValueMap& parameters) override;

 protected:
  Ref<Camera> Target() const override;
  void Landed() override;
};

/// A map on show.
class GizmetBayPlanetState : public FSMState {
  ENGINE_TYPE(GizmetBayPlanetState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
};

/// The flight back out of a map while its scene goes.
class GizmetBayUnloadingState : public GizmetBayFlightState {
  ENGINE_TYPE(GizmetBayUnloadingState, GizmetBayFlightState)

 public:
  void Enter(const ValueMap& parameters) override;

 protected:
  Ref<Camera> Target() const override;
  void Landed() override;
};

/// The robot that projects the memories.
class Gizmet : public Component {
  ENGINE_TYPE(Gizmet, Component)

 public:
  Ref<Animator> animator;
  std::vector<std::string> gizmetBeepAudioEvents;
  Ref<Transform> projectorPoint;
  Ref<Transform> gizmetTransform;
  std::string enterAudioEvent, exitAudioEvent;
  bool isForward = false;

  void EnterScreen();
  void ExitScreen();
  void GoForward();
  void GoBack();

 protected:
  void OnDestroy() override { StopAllRoutines(); }
};

/// A row of dots, one lit for the bay's selected map.
class PaginationController : public Component {
  ENGINE_TYPE(PaginationController, Component)

 public:
  std::vector<Ref<SceneObject>> onDots;
  std::vector<Ref<SceneObject>> offDots;

  void Show(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

/// The selected map's name and description.
class GizmetInfoWindow : public WindowViewConfigurator {
  ENGINE_TYPE(GizmetInfoWindow, WindowViewConfigurator)

 public:
  Ref<Text> memoryName;
  Ref<Text> memoryDescription;

  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override;
};

/// Flips through the maps, and goes into the selected one.
class GizmetInfoWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(GizmetInfoWindowLogic, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void OpenGizmetMemory();
  void LeftButton();
  void RightButton();

 private:
  void Refresh();
};

}  // namespace quillmoor
