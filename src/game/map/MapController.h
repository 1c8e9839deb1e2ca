#pragma once

#include "game/startup/boot/Singleton.h"

namespace quillmoor {

class AbstractPathDrawer;
class CustomActionEnterMapListener;
class FlowManager;
class MovePathCameraBehaviour;
class Tobren_LookupFilter;

/// The hub of a saga map scene: it builds the path of level nodes, starts the map's flow of
/// scripted actions, and keeps one counted lock on the map's input, which every open window holds.
class MapController : public Singleton<MapController> {
  ENGINE_TYPE(MapController, Singleton<MapController>)

 public:
  /// When the lock count comes back to zero.
  static inline Event<> OnInputEnabled;

  /// The one in the loaded scenes, without making one; empty when there is none.
  static Ref<MapController> Find();
  /// Whether a map is loaded and its flow is playing its scripted actions.
  static bool IsRunningMapAction();
  /// The level to play next on the map being shown, from the save; 0 without one.
  static int NextLevelIndex();

  Ref<FlowManager> flowManager;
  Ref<Camera> cameraMap;
  Ref<MovePathCameraBehaviour> moveCameraBehaviour;
  Ref<AbstractPathDrawer> pathDrawer;
  Ref<CustomActionEnterMapListener> customActionEnterMapListener;

  /// A second lock, which the flow's actions set while the level buttons must not take taps.
  bool MapFlowInputLock = false;
  int inputDisableLock = 0;
  int levelToAutomoving = 0;

  // What the level context said when the map woke.
  bool cameFromGameBlackBoardCached = false;
  bool isWinBlackboardCached = false;
  bool isFarthestLevelBlackBoardCached = false;
  bool wasAlreadyCompletedBlackBoardCached = false;
  int levelNumberBlackBoardCached = 0;

  bool IsInputLock() const { return _isInputLock || MapFlowInputLock; }
  void SetIsInputLock(bool locked) { _isInputLock = locked; }

  /// The sender is not recorded: all share one count.
  void DisableInput(ObjectRef sender);
  void EnableInput(ObjectRef sender);

  /// Builds the path and starts the flow, once the game is ready.
  void InitComponent();
  /// Opens the level's info once the camera's automatic move ends, unless a touch stopped it.
  void MovingToNextLevel(int levelIndex);
  /// Holds the input until the path's line has grown.
  void ForceOpenPrelevelAfterPathUpdate(int levelIndex);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool _initAtStart = false;  ///< Loaded without the bay: set up once every object has woken.

  void CacheBlackboard();
  void OnFlowCompleted();
  void OnFlowPreChecks();
  void OnAutoMovingEnded(bool forced);
  void OnLineAnimationEnded();
  void OnWindowEnter(const std::string& windowId);
  void OnWindowExit(const std::string& windowId);
  Routine ReleaseNextFrame();
  Routine InitCameraAtEndOfFrame();

  static inline Ref<MapController> _current;  ///< The one that woke last; empty once it is gone.

  bool _isInputLock = false;
  bool _subscribedToWindows = false;
};

/// Blends the map camera's colour filter in as the map opens.
class MapCameraController : public Component {
  ENGINE_TYPE(MapCameraController, Component)

 public:
  static inline Event<> OnBlendFinished;

  Ref<Camera> thisCamera;
  Ref<Tobren_LookupFilter> fxFilter;
  float amount_init = 0, bloom_intensity_init = 0, bloom_threshold_init = 0, depthfog_init = 0;
  float fogcolor_alpha_init = 0;  ///< From 0 to 255.
  float amount_final = 0.83f, bloom_intensity_final = 0.1f, bloom_threshold_final = 0.179f;
  float depthfog_final = 0.94f;
  float fogcolor_alpha_final = 90;  ///< From 0 to 255.
  float blendingTotalTime = 1;
  float blendingCurrentTime = 0;

  void InitCamera();
  /// Clamped to [0, 1].
  void Blend(float amount);

 protected:
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Routine Blending();
};

}  // namespace quillmoor
