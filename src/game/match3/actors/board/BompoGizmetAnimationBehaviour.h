#pragma once

#include "game/Game.h"
#include "game/startup/states/FSMState.h"

namespace quillmoor {

class TileValueIncrementerBehaviour;
class VisibilityBroadcaster;

/// A little robot that walks beside the board for a behaviour raising pieces' values: it walks to
/// its place, stops and charges with sparks at each raise, walks on, and when it has walked out of
/// sight comes back in from the left. While it walks it keeps its behaviour free to act.
class BompoGizmetAnimationBehaviour : public Component {
  ENGINE_TYPE(BompoGizmetAnimationBehaviour, Component)

 public:
  /// A state of the robot that runs its owner's frame work.
  class RobotState : public FSMState {
    ENGINE_TYPE(RobotState, FSMState)

   public:
    using Work = void (BompoGizmetAnimationBehaviour::*)();
    RobotState() = default;
    explicit RobotState(Work work) : _work(work) {}
    void Init() override;
    void Update() override;

    Ref<BompoGizmetAnimationBehaviour> myOwner;

   private:
    Work _work = nullptr;
  };

  Ref<FSM> fsm;
  Shared<RobotState> idleState, movingState, movingToDestinationState, outScreenState;
  Ref<Animator> myAnimator;
  std::string walkTrigger = "Walk";
  std::string chargeTrigger = "Electrify";
  float walkSpeed = 1;
  Vec3 movementDirection{1, 0, 0};
  Ref<VisibilityBroadcaster> visibilityBroadcaster;
  Ref<TileValueIncrementerBehaviour> tileValueIncrementer;
  Ref<Transform> parentReference;
  Ref<Transform> graphicReference;
  Ref<SceneObject> chargeParticlesPrefab;
  float proportionActiveWidth = 1;

  void ChangeStateToIdle();
  void ChangeStateToMoving();
  void ChangeStateToMovingToDestination();
  void ChangeStateToOutScreen();
  void DoAnimateStartWalking();
  void DoAnimateStopWalking();
  void DoAnimateElectrify();
  void SpawnChargeParticles();
  bool IsCloseToDestination() const;
  void UpdateMovement();
  void UpdateMovementToDestination();
  void CheckLockBehaviour();
  Routine WaitAndResetPosition(float waitTime);
  void ResetPosition(Ref<Transform> target);
  float CalculateActiveWidth() const;
  bool IsInBounds(Ref<Transform>) const { return true; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleOnIncrementStart(Ref<TileValueIncrementerBehaviour> behaviour);
  void HandleOnIncrementDone(Ref<TileValueIncrementerBehaviour>) {}
  void HandleOnVisibleChanged(bool visible, Ref<VisibilityBroadcaster> broadcaster);
  Routine ChangeToDestinationLater(float seconds);
  void ChangeTo(Shared<RobotState> state, bool walking);
  RoutineHandle _later;
};

/// Lets a burrowing creature's clip throw up a burst of sand beside it.
class VornwyrmController : public Component {
  ENGINE_TYPE(VornwyrmController, Component)

 public:
  Ref<SceneObject> particle;
  Vec3 localPosition{};

  void LaunchParticleSand();
};

}  // namespace quillmoor
