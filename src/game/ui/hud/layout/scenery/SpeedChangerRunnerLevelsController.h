#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

class AbstractIdleActorController;
class ActorLoader;
class TerrainMoverController;

/// A way of moving of the scenery and its runner.
struct MovementState {
  ENGINE_STRUCT(MovementState)

  std::string name;
  float transitionTimeToState = 0;
  std::optional<Curve> curveToState;  ///< A straight line without.
  float environmentSpeed = 1;
  std::string animationTrigger;
  bool initialState = false;
};

/// Switches the scenery and its running character between named ways of moving.
class SpeedChangerRunnerLevelsController : public Component {
  ENGINE_TYPE(SpeedChangerRunnerLevelsController, Component)

 public:
  Ref<ActorLoader> actorLoader;
  Ref<TerrainMoverController> environmentController;
  Ref<AbstractIdleActorController> actorController;
  std::vector<MovementState> movementStates;
  int currentState = -1;  ///< An index of `movementStates`; -1 for none.

  virtual void HandleOnActorLoaded(Ref<SceneObject> actor);
  virtual bool ChangeMovementState(int index);
  virtual bool ChangeMovementState(const std::string& name);
  /// For clips and buttons, which call by name.
  void ChangeMovementStateNamed(const std::string& name) { ChangeMovementState(name); }
  bool IsInTransition() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

/// Plays the finish of a run: the runner's finishing state and the finish line's props.
class FinishLineRunnerLevelsController : public Component {
  ENGINE_TYPE(FinishLineRunnerLevelsController, Component)

 public:
  std::string finishLineMovingGroupName;
  std::string transitionKey;
  Ref<SpeedChangerRunnerLevelsController> speedController;
  Ref<TerrainMoverController> terrainMover;

  void EnterFinishLine();

 protected:
  void Awake() override;
};

/// A runner that nods off when left alone and wakes when pieces go.
class DunmereSleepyKT5Controller : public SpeedChangerRunnerLevelsController {
  ENGINE_TYPE(DunmereSleepyKT5Controller, SpeedChangerRunnerLevelsController)

 public:
  float timeToFallAsleep = 3;
  float timeLastTimeAsleep = 0;

  void HandleOnActorLoaded(Ref<SceneObject> actor) override;
  void FallAsleep();
  void WakeUp();
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);

 protected:
  void OnDestroy() override;

 private:
  void FallAsleepLater();
  RoutineHandle _pending;
};

}  // namespace quillmoor
