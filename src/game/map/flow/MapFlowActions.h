#pragma once

#include "game/map/CustomActionEnterMapListener.h"
#include "game/map/flow/FlowManager.h"

namespace quillmoor {

class AbstractLevelButton;
class MapController;
class PathDrawerPlanet;

/// What the map's actions read of the map and of the level just played.
class MapFlowAction : public FlowAction {
  ENGINE_TYPE(MapFlowAction, FlowAction)

 protected:
  Routine CheckCondition(engine::Action<bool> hasToRun) override;
  /// Asked in the condition's first step.
  virtual bool Condition() { return true; }

  static Ref<MapController> Map();
  /// The level was won, it was the farthest and the player came from it.
  static bool WonTheFarthestLevel();
  static int NodeCount();
  static int LastPlayedLevel();
  static void Lock();
  static void Unlock();
};

/// An action that runs once the farthest level has been won, unless it was the map's last: it holds
/// the map's input while it plays, and lets it go as it completes.
class MapFlowActionToTheNextLevel : public MapFlowAction {
  ENGINE_TYPE(MapFlowActionToTheNextLevel, MapFlowAction)

 public:
  int maxLevel = 0;
  int lastPlayedLevel = 0;

 protected:
  void Init() override;
  bool Condition() override;
  /// Gives the input back and completes.
  void Complete();
};

/// Grows the path's line to the level just reached.
class AnimatePathDrawer : public MapFlowActionToTheNextLevel {
  ENGINE_TYPE(AnimatePathDrawer, MapFlowActionToTheNextLevel)

 protected:
  void Action() override;

 private:
  void OnLineAnimationEnded();
};

/// Keeps the level buttons from taking taps.
class DisableCounterButtonsInteractable : public MapFlowAction {
  ENGINE_TYPE(DisableCounterButtonsInteractable, MapFlowAction)

 protected:
  void Action() override;
};

/// Lets the level buttons take taps again.
class EnableCounterButtonsInteractable : public MapFlowAction {
  ENGINE_TYPE(EnableCounterButtonsInteractable, MapFlowAction)

 protected:
  void Action() override;
};

/// Does nothing: a place for the flow to jump to.
class EndPoint : public MapFlowAction {
  ENGINE_TYPE(EndPoint, MapFlowAction)

 protected:
  void Action() override { ActionCompleted(); }
};

/// Starts the level buttons' shrinking with distance, after a delay.
class InitNodes : public MapFlowAction {
  ENGINE_TYPE(InitNodes, MapFlowAction)

 public:
  float delay = 0;
  bool waitForDelay = false;

 protected:
  void Action() override;

 private:
  Routine InitAfterDelay();
};

/// Plays keyed map animations until the scene reports each of them done.
class MapAnimation : public MapFlowAction {
  ENGINE_TYPE(MapAnimation, MapFlowAction)

 public:
  std::vector<CustomActionEnterMap> animationsToPlay;
  std::vector<std::string> animationsPlaying;

 protected:
  void Init() override { animationsToPlay.clear(); }
  bool Condition() override { return !animationsToPlay.empty(); }
  void Action() override;

 private:
  void OnAnimationCompleted(const std::string& key);
};

/// Takes the camera to the level just reached.
class MoveMap : public MapFlowActionToTheNextLevel {
  ENGINE_TYPE(MoveMap, MapFlowActionToTheNextLevel)

 public:
  int nextLevelIndex = 0;

 protected:
  void Init() override;
  void Action() override;

 private:
  void OnAutoMovingEnded(bool forced);
};

/// Puts the camera at the node that the player should see first.
class SetCameraInNode : public MapFlowAction {
  ENGINE_TYPE(SetCameraInNode, MapFlowAction)

 public:
  int nextLevelIndex = 0;

 protected:
  void Init() override;
  void Action() override;
};

/// Puts the camera at a distance along its path.
class SetCameraInPathDistance : public MapFlowAction {
  ENGINE_TYPE(SetCameraInPathDistance, MapFlowAction)

 public:
  float distance = 0;

 protected:
  void Action() override;
};

/// Lets the camera go as far as the last visible level.
class SetCameraMaxDistance : public MapFlowAction {
  ENGINE_TYPE(SetCameraMaxDistance, MapFlowAction)

 public:
  Ref<PathDrawerPlanet> pathDrawerPlanet;

 protected:
  void Init() override;
  void Action() override;
};

/// Gives the map its input back.
class SetInputsEnable : public MapFlowAction {
  ENGINE_TYPE(SetInputsEnable, MapFlowAction)

 protected:
  void Action() override;
};

/// An action on the button of the level that comes next on the map.
class MapFlowActionOnTheNextLevel : public MapFlowAction {
  ENGINE_TYPE(MapFlowActionOnTheNextLevel, MapFlowAction)

 public:
  Ref<MapController> _mapController;
  int nextLevelIndex = 0;
  Ref<AbstractLevelButton> levelButton;

 protected:
  void Init() override;
  /// The next level's button on the map's path, or none.
  Ref<AbstractLevelButton> NextLevelButton() const;
};

/// Opens the next level's pre-level window once no popup is open. The run stays on it.
class ShowNextLevelInfo : public MapFlowActionOnTheNextLevel {
  ENGINE_TYPE(ShowNextLevelInfo, MapFlowActionOnTheNextLevel)

 protected:
  void Init() override;
  bool Condition() override;
  void Action() override;
  void OnDestroy() override;

 private:
  void OnWindowManagerStateChanged(bool ready);
};

/// Unlocks the level just reached, for its pin to show the unlock.
class UnlockNextLevelButton : public MapFlowActionOnTheNextLevel {
  ENGINE_TYPE(UnlockNextLevelButton, MapFlowActionOnTheNextLevel)

 protected:
  bool Condition() override;
  void Action() override;
};

/// Shows the stars of the level just played, animated when it was won for the first time.
class UpdateLastPlayedLevelButton : public MapFlowAction {
  ENGINE_TYPE(UpdateLastPlayedLevelButton, MapFlowAction)

 public:
  Ref<MapController> _mapController;

 protected:
  void Init() override { _mapController = Map(); }
  bool Condition() override;
  void Action() override;
};

}  // namespace quillmoor
