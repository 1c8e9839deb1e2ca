#pragma once

#include "game/Game.h"
#include "game/startup/states/FSMState.h"

namespace quillmoor {

class AbstractIdleActorController;
class ActorLoader;
class SpeedChangerRunnerLevelsController;
class TerrainMoverController;

/// The first level's story around its three boards: the robot and its companion come in, then
/// worms scare the robot as line pieces go, then a worm attacks as bombs go.
class DunmereLevel0FSM : public Component {
  ENGINE_TYPE(DunmereLevel0FSM, Component)

 public:
  /// An act of the story, which calls back into the scene on entry and exit.
  class Act : public FSMState {
    ENGINE_TYPE(Act, FSMState)

   public:
    Act() = default;
    Act(std::function<void()> enter, std::function<void()> exit)
        : _enter(std::move(enter)), _exit(std::move(exit)) {}
    void Enter(const ValueMap& parameters) override;
    void Exit(Shared<FSMState> nextState) override;

   private:
    std::function<void()> _enter, _exit;
  };

  Ref<ActorLoader> worm1Loader, worm2Loader, kt5ActorLoader, kezActorLoader;
  Ref<AbstractIdleActorController> worm1Controller, worm2Controller, kt5ActorController,
      kezActorController;
  Ref<Animator> dawnAnimator;
  Ref<TerrainMoverController> terrainMover;
  Ref<SpeedChangerRunnerLevelsController> speedChanger;
  std::string dawnTransition1 = "Dawn1";
  std::string dawnTransition2 = "Dawn2";
  std::string actorUpTrigger = "Up";
  std::string actorScareLeftTrigger = "ScareLeft";
  std::string actorScareRightTrigger = "ScareRight";
  std::string actorAttackTrigger = "Attack";
  std::string actorWinTrigger = "Win";
  float lastTimeWorm = 0;
  bool actionFlag = true;
  int wormOccupied = 0;
  int gizmetOccupied = 0;
  Ref<FSM> fsm;
  Shared<Act> kezKT5State, kt5WormScaresState, kt5WormAttacksState;

  void HandleOnEndBoard();
  void HandleOnDirectionalDestroyed(Ref<AbstractTile> tile);
  void HandleOnBombDestroyed(Ref<AbstractTile> tile);
  void HandleOnWin();
  void OnWormAnimationStarted() { ++wormOccupied; }
  void OnWormAnimationEnded() { --wormOccupied; }
  void OnGizmetAnimationStarted() { ++gizmetOccupied; }
  void OnGizmetAnimationEnded() { --gizmetOccupied; }
  void LeaveKezBehind();
  void Walk();
  void Stop();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnLoaded(int loader, Ref<SceneObject> actor);
  void ShowWorm();
  void ShowWorms();
  bool CanShowWorm() const;
};

/// The ship of a chase, which rolls when pieces of its colour go and cheers at the win.
class DunmereVantaroKestrixChaseBehaviour : public Component {
  ENGINE_TYPE(DunmereVantaroKestrixChaseBehaviour, Component)

 public:
  Ref<Animator> myAnimator;
  Ref<AbstractTile> myTile;
  int tileColor = 0;
  float secondsBetweenIdleSounds = 3;

  bool DoEnter();
  void EndDoEnter();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleOnWinGame();
  Routine Idle();
};

/// Lets a scenery character's clips call the operations of the scene it stands in.
class LayoutSceneRelay : public Component {
  ENGINE_TYPE(LayoutSceneRelay, Component)

 public:
  /// Calls the named operation on the objects above, with this character's animator.
  void Tell(const std::string& method);
};

}  // namespace quillmoor
