#pragma once

#include "engine/animation/Curve.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/WorldReactions.h"
#include "game/ui/hud/layout/actors/GlowLooper.h"

namespace quillmoor {

class GoalFrame;
class ZRConnectionSpawner;
class ZRConnectionTile;

/// A character that stands in the board and plays its own trigger when the board grows, in
/// place of its win.
class InBoardActorController : public AbstractIdleActorController {
  ENGINE_TYPE(InBoardActorController, AbstractIdleActorController)

 public:
  std::string onExpand = "Expand";

  void InitComponent() override;
  virtual void HandleOnPreAwakeAllExpandableBoardPieces(
      const std::vector<Ref<Match3BoardPiece>>& boardPieces);

 protected:
  void OnDestroy() override;
};

/// A flying ship: "ShortFlight" or "Still" from its loader's configuration.
class ShipIdleFlyingActorController : public AbstractIdleActorController {
  ENGINE_TYPE(ShipIdleFlyingActorController, AbstractIdleActorController)

 public:
  std::vector<Ref<SceneObject>> engineObjects;  ///< Flames and the like.

  void Configure(const std::vector<std::string>& configuration) override;
};

/// A reaction that plays a trigger at a share of the level done.
struct ActorReactionToPercentage {
  ENGINE_STRUCT(ActorReactionToPercentage)

  float normalizedPercentage = 0;
  std::string animationTrigger;
  bool consumed = false;
};

/// A character that plays its triggers as the level's goals come along.
class WinPercentageActorController : public AbstractIdleActorController {
  ENGINE_TYPE(WinPercentageActorController, AbstractIdleActorController)

 public:
  std::vector<ActorReactionToPercentage> reactions;
  float waitSeconds = 0.5f;

  void InitComponent() override;
  virtual void CustomReaction(ActorReactionToPercentage& reaction);

 private:
  Routine Evaluate();
};

/// A creature that raises its alert at each completed goal.
class KrawloSaelController : public AbstractIdleActorController {
  ENGINE_TYPE(KrawloSaelController, AbstractIdleActorController)

 public:
  std::string onAlertTrigger = "Alert";

  void InitComponent() override;

 protected:
  void OnDestroy() override;

 private:
  void HandleOnGoalCompleted(Ref<GoalFrame> frame);
};

class KT5SparkyActorController : public AbstractIdleActorController {
  ENGINE_TYPE(KT5SparkyActorController, AbstractIdleActorController)

 public:
  Ref<ParticleSystem> sparkParticle;

  void PlaySparkParticle();
};

/// Birds pecking in the sand, with sand, sparks and feathers for their clips.
class IdlePeckersController : public AbstractIdleActorController {
  ENGINE_TYPE(IdlePeckersController, AbstractIdleActorController)

 public:
  Ref<ParticleSystem> sandParticle, sparkParticle, feathersParticle;

  void PlaySandParticle();
  void StopSandParticle();
  void PlaySparkParticle();
  void StopSparkParticle();
  void PlayFeathersParticle();
};

/// A pecking bird in the board, which plucks at the win and breaks its scrap when the board grows.
class IdleKlarbillController : public InBoardActorController {
  ENGINE_TYPE(IdleKlarbillController, InBoardActorController)

 public:
  enum class Trigger { Peck = 0, Pluck = 1 };

  Ref<ParticleSystem> peckParticle, pluckParticle, breakScrapParticle;
  Ref<Animator> scrapAnimator;
  std::vector<Ref<Renderer>> renderers;

  void Handle_OnWinGame() override;
  void HandleOnPreAwakeAllExpandableBoardPieces(
      const std::vector<Ref<Match3BoardPiece>>& boardPieces) override;
  void LaunchTriggerEvent(int trigger) override;
  void DisableRenderer();
};

/// A worm that peeps out of its hole and back, for ever.
class IdleWormController : public AbstractIdleActorController {
  ENGINE_TYPE(IdleWormController, AbstractIdleActorController)

 public:
  std::string onShow = "Up";
  std::string onHide = "Down";
  float idleDownTime = 3;
  float idleUpTime = 5;

  void InitComponent() override;

 private:
  Routine Loop();
};

/// A robot that goes back and forth every ten seconds until the win.
class DunmerePoltroKT5Controller : public AbstractIdleActorController {
  ENGINE_TYPE(DunmerePoltroKT5Controller, AbstractIdleActorController)

 public:
  Curve speed;
  float maxSpeed = 0.1f;
  Shared<AnimationClip> goBackAnim, goFrontAnim;
  Vec3 direction{};
  bool isFront = true;

  void InitComponent() override;
  void Handle_OnWinGame() override;
  void StartGoBack(Action<> done = {});
  void StartGoFront(Action<> done = {});
  void DoLookAtCameraHappy() { PlayTrigger("Happy"); }

 private:
  Routine Loop();
  Routine Go(float length, float sign, Action<> done);

  RoutineHandle _loop;
};

/// A ship with a tarp that flies away at the win, glowing, and takes the player back to the map.
class VantaroKestrixPoltroActorController : public AbstractIdleActorController {
  ENGINE_TYPE(VantaroKestrixPoltroActorController, AbstractIdleActorController)

 public:
  Ref<Animator> tarpAnimator;
  Ref<GlowLooper> glowLooper;

  void InitComponent() override;
  void HandleOnWin();
  void ExitKestrixAnimation();
};

/// The wreckage creature of the background, which leaves when the board grows.
class SaelWreckageController : public AbstractIdleActorController {
  ENGINE_TYPE(SaelWreckageController, AbstractIdleActorController)

 public:
  Ref<Animator> backgroundSaelAnimator, boardSaelAnimator;
  std::string backgroundEnterTrigger = "Enter";
  std::string boardEnterTrigger = "Enter";
  Vec3 offset{};

  void InitComponent() override;
  void BackgroundSaelDoOut();
  void OnBackgroundSaelExit();
  void OnBoardSaelExit();
  void SetPositionSaelInBoard(Vec2 screenPosition);

 protected:
  void OnDestroy() override;

 private:
  void HandleOnBoardGrows(const std::vector<Ref<Match3BoardPiece>>& pieces);
};

/// A creature with a net and a mound, for its clips.
class GribbetCoreController : public AbstractIdleActorController {
  ENGINE_TYPE(GribbetCoreController, AbstractIdleActorController)

 public:
  Ref<SceneObject> net, mound;
  float timeDelayBetweenYells = 8;

  void ShowNet();
  void HideNet();
  void HideMound();
  void PlayRandomYell();
  void PlaySandOutSound() {}
  void PlayIntroGribbetVoice() {}
  void EmitFootStepFrontRight() {}
  void EmitFootStepFrontLeft() {}
  void PlayStepSound(int index) {}

 private:
  float _lastYell = -1000;
};

/// The same creature, which throws its net a while after the win.
class GribbetLaunchNetActorController : public AbstractIdleActorController {
  ENGINE_TYPE(GribbetLaunchNetActorController, AbstractIdleActorController)

 public:
  Ref<SceneObject> netObject;
  float launchDelay = 1;
  float loopDelay = 1;
  bool isWalking = true;

  void Handle_OnWinGame() override;
  void OnStartLaunch();
  void StartWalkSound();
  void StopWalkSound() { isWalking = false; }

 private:
  Routine LaunchLater();
  Routine WalkLoop();
};

/// A character at the bar that reacts to the connection pieces, no more than once in a while.
class VellarinBarCharacterController : public AbstractIdleActorController {
  ENGINE_TYPE(VellarinBarCharacterController, AbstractIdleActorController)

 public:
  bool reactToOnCreate = false, reactToOnDestroy = false;
  bool reactToOnConnected = false, reactToOnCollected = false;
  std::string triggerOnCreate, triggerOnDestroy, triggerOnConnected, triggerOnCollected;
  float reactionWaitTime = 2;

  void InitComponent() override;

 protected:
  void OnDestroy() override;

 private:
  void React(const std::string& trigger);

  Ref<ZRConnectionSpawner> _spawner;
  float _lastReaction = 0;
};

}  // namespace quillmoor
