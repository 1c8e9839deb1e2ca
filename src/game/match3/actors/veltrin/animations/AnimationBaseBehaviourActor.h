#pragma once

#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"

namespace quillmoor {

/// A step that plays a character's animation: it fires a trigger and ends when a clip of that
/// animation calls back, or after a time.
class AnimationBaseBehaviourActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(AnimationBaseBehaviourActor, AbstractBaseBehaviourActor)

 public:
  Ref<Animator> myAnimator;

  void DoAction() override;

 protected:
  void FireTrigger(const std::string& trigger);
  /// The step itself, after the wait for a still board.
  virtual Routine Step() = 0;

 private:
  Routine StepAfterStableBoard();
};

/// A ship's gunner: shoots, and the shot's clip ends the step.
class VantaroKestrixAnimationsBaseBehaviourActor : public AnimationBaseBehaviourActor {
  ENGINE_TYPE(VantaroKestrixAnimationsBaseBehaviourActor, AnimationBaseBehaviourActor)

 public:
  std::string upsideDownAudioEvent = "VantaroKestrixUpsideDown";
  std::string shotAudioEvent = "VantaroKestrixShot";

  void OnDoShot() { FinishAction(); }
  void LaunchShootAnim() { FireTrigger("Shoot"); }

 protected:
  Routine Step() override;
};

/// A captain who throws coins, and nods at the coins that the player clears.
class CaptainMauvrenCoinsAnimationsBaseBehaviourActor1 : public AnimationBaseBehaviourActor {
  ENGINE_TYPE(CaptainMauvrenCoinsAnimationsBaseBehaviourActor1, AnimationBaseBehaviourActor)

 public:
  std::string launchTrigger = "ThrowCoins";
  std::string pickTrigger = "Aprobation";
  Ref<Transform> dummyCollectPos;
  Ref<SceneObject> pickEffectPrefrab;
  float reactionWaitTime = 2;
  float timeSinceLastReaction = 0;

  void OnEndLaunch() { FinishAction(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  Routine Step() override;

 private:
  void HandleOnConnectionTileDestroyed(Ref<AbstractTile> tile);
};

/// A drinker whose step ends with the clip or 1.2 seconds after the trigger, whichever is first.
class BolgrumDrinkAnimationsBaseBehaviourActor : public AnimationBaseBehaviourActor {
  ENGINE_TYPE(BolgrumDrinkAnimationsBaseBehaviourActor, AnimationBaseBehaviourActor)

 public:
  std::string launchTrigger = "ThrowCoins";
  bool isFinishedActionCalled = false;
  Ref<Transform> dummyCollectPos;
  Ref<SceneObject> pickEffectPrefrab;
  float reactionWaitTime = 2;
  std::vector<Ref<AbstractTile>> pendingTilesToDestroy;
  float timeSinceLastReaction = 0;

  void OnEndLaunch();

 protected:
  Routine Step() override;
};

/// A walker whose step ends when its clip reports the end of a launch, unless the net is out.
class GribbetAnimationsBaseBehaviourActor : public AnimationBaseBehaviourActor {
  ENGINE_TYPE(GribbetAnimationsBaseBehaviourActor, AnimationBaseBehaviourActor)

 public:
  Ref<SceneObject> netObject;
  bool onWin = false;
  float launchDelay = 1;
  std::string stepAudioEvent;
  float loopDelay = 0;
  bool isWalking = true;

  void OnStartLaunch();
  void OnEndLaunch();
  void StartWalkSound();
  void StopWalkSound();
  void HandleOnWin();

 protected:
  Routine Step() override;

 private:
  Routine LaunchNet();
  Routine WalkLoop();
  RoutineHandle _walking;
};

/// A thrower whose step ends a set time after its trigger.
class VendrikAnimationsBaseBehaviourActor : public AnimationBaseBehaviourActor {
  ENGINE_TYPE(VendrikAnimationsBaseBehaviourActor, AnimationBaseBehaviourActor)

 public:
  float animationTimeToNextBehavior = 0;

  void OnThrowingTile() {}
  void LaunchThrowTilesAnimation();

 protected:
  Routine Step() override;
};

}  // namespace quillmoor
