#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/Game.h"

namespace quillmoor {

class AbstractIdleActorController;
class ActorLoader;

/// The base of a layout's scripted scene: it waits for the characters of its loaders and plays
/// triggers on them.
class LayoutSceneController : public Component {
  ENGINE_TYPE(LayoutSceneController, Component)

 protected:
  void Awake() override;
  void OnDestroy() override;

  /// Each loader of the scene, set or not, in the order its fields are listed.
  virtual std::vector<Ref<ActorLoader>> Loaders() const = 0;
  /// One of them has loaded its character.
  virtual void HandleOnActorLoaded(int loader, Ref<SceneObject> actor) = 0;
  static Ref<AbstractIdleActorController> ControllerOf(Ref<SceneObject> actor, bool inChildren);
  static void Play(Ref<AbstractIdleActorController> actor, const std::string& trigger);
  static void Play(Ref<Animator> animator, const std::string& trigger);
  /// Seconds since the level scene loaded.
  static float LevelTime();
};

/// A robot and two worms at night: the worms come up to scare it when line pieces go, and one
/// attacks when bombs go.
class KT5AndWormAtNightController : public LayoutSceneController {
  ENGINE_TYPE(KT5AndWormAtNightController, LayoutSceneController)

 public:
  Ref<ActorLoader> worm1Loader, worm2Loader, actorLoader;
  Ref<AbstractIdleActorController> worm1Controller, worm2Controller, actorController;
  std::string actorUpTrigger = "Up";
  std::string actorScareLeftTrigger = "ScareLeft";
  std::string actorScareRightTrigger = "ScareRight";
  std::string actorAttackTrigger = "Attack";
  float lastTimeWorm = 0;
  bool actionFlag = false;
  int wormOccupied = 0;
  int gizmetOccupied = 0;

  void HandleOnDirectionalDestroyed(Ref<AbstractTile> tile);
  void HandleOnBombDestroyed(Ref<AbstractTile> tile);
  void ShowAction();
  void ShowWorm1();
  void ShowWorm2();
  void AttackWorm2();
  void HandleOnWin() {}
  void OnWormAnimationStarted() { ++wormOccupied; }
  void OnWormAnimationEnded() { --wormOccupied; }
  void OnGizmetAnimationStarted() { ++gizmetOccupied; }
  void OnGizmetAnimationEnded() { --gizmetOccupied; }

 protected:
  std::vector<Ref<ActorLoader>> Loaders() const override;
  void HandleOnActorLoaded(int loader, Ref<SceneObject> actor) override;

 private:
  bool IsFree() const;
};

/// Birds that take turns to come down and peck around a robot.
class PeckersKT5Controller : public LayoutSceneController {
  ENGINE_TYPE(PeckersKT5Controller, LayoutSceneController)

 public:
  Ref<ActorLoader> downPeckersLoader, upPeckersLoader;
  Ref<Animator> downPeckers, upPeckers;
  float delayBetweenAnims = 4;
  bool upPeckersEntered = false;

  void EndedPeckers();

 protected:
  void Start() override;
  std::vector<Ref<ActorLoader>> Loaders() const override;
  void HandleOnActorLoaded(int loader, Ref<SceneObject> actor) override;

 private:
  Routine EnterLater();
  RoutineHandle _waiting;
};

/// A button of the ship scene, which tells the scene when it is tapped.
class ButtonVantaroKestrixBehaviour : public Component, public IPointerClickHandler {
  ENGINE_TYPE(ButtonVantaroKestrixBehaviour, Component)

 public:
  static inline Event<const std::string&> OnButtonKestrixClicked;

  std::string clickedEvent;

  void OnClick() { OnButtonKestrixClicked(clickedEvent); }
  void OnPointerClick(const PointerEvent&) override { OnClick(); }
};

/// Two buttons that bring a ship to life: lights at the first stage, the win at the second, each
/// once its button's clip has loaded.
class TurnOnVantaroKestrixController : public LayoutSceneController {
  ENGINE_TYPE(TurnOnVantaroKestrixController, LayoutSceneController)

 public:
  Ref<ActorLoader> saelActorLoader, kt5ActorLoader;
  Ref<Animator> saelAnimator, kt5Animator;
  bool firstButtonLoaded = false;
  bool secondButtonLoaded = false;
  bool lightsOn = false;
  bool win = false;

  void OnFirstButtonLoaded();
  void OnSecondButtonLoaded() { secondButtonLoaded = true; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::vector<Ref<ActorLoader>> Loaders() const override;
  void HandleOnActorLoaded(int loader, Ref<SceneObject> actor) override;

 private:
  void HandleOnButtonClicked(const std::string& clicked);
};

/// Characters walking one after another past a robot in a bar, which dodges each.
class VellarinBarWalkingController : public LayoutSceneController {
  ENGINE_TYPE(VellarinBarWalkingController, LayoutSceneController)

 public:
  Vec2 randomWaitTimeRange{1, 3};
  Ref<ActorLoader> daskLoader, tavikLoader, mauvrenLoader, kt5Loader;
  Ref<AbstractIdleActorController> daskController, tavikController, mauvrenController,
      kt5Controller;
  float reactionToDask = 1;
  float reactionToTavik = 1;
  float reactionToMauvren = 2;
  bool allLoaded = false;
  bool haveWon = false;

  void DaskWalked();
  void TavikWalked();
  void MauvrenWalked();
  void HandleOnWin() { haveWon = true; }

 protected:
  std::vector<Ref<ActorLoader>> Loaders() const override;
  void HandleOnActorLoaded(int loader, Ref<SceneObject> actor) override;

 private:
  void Walk(int walker);
  Routine WalkRoutine(int walker);
};

/// A character crossing a desert a step for each metal blocker cleared, hit by those that grow
/// back.
class DunmereCrossingDesertController : public LayoutSceneController {
  ENGINE_TYPE(DunmereCrossingDesertController, LayoutSceneController)

 public:
  Ref<ActorLoader> saelLoader, gribbetLoader;
  Ref<Animator> saelAnimator;
  Ref<Transform> displacementOrigin, displacementEnd;
  float maxSpeed = 0.5f;
  Curve speedCurve;
  Shared<AnimationClip> walkAnimation;  ///< Its length is a step's.
  Ref<ParticleSystem> sandStorm;
  bool isWalking = false;
  int queuedSteps = 0;
  float speed = 1;
  float startTime = 0;

  void StopWalking();

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::vector<Ref<ActorLoader>> Loaders() const override;
  void HandleOnActorLoaded(int loader, Ref<SceneObject> actor) override;

 private:
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleOnBlockerRegenerated(Ref<AbstractTile> blocker);
  void HandleOnWinGame();
  void TakeStep();
  bool IsClose() const;
  float ClipLength() const;
  Routine WalkRoutine();
  Routine ListenAgainAtEndOfFrame();
  RoutineHandle _stop;
};

/// Two guards who hand their patrol to each other until the level is won.
class ActorsPatrolingController : public LayoutSceneController {
  ENGINE_TYPE(ActorsPatrolingController, LayoutSceneController)

 public:
  Ref<ActorLoader> actor1Loader, actor2Loader;
  Ref<AbstractIdleActorController> actor1Controller, actor2Controller;
  bool allLoaded = false;
  bool haveWon = false;

  void StartOtherPatrol(Ref<Animator> sender);

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::vector<Ref<ActorLoader>> Loaders() const override;
  void HandleOnActorLoaded(int loader, Ref<SceneObject> actor) override;

 private:
  void HandleOnWinGame() { haveWon = true; }
};

}  // namespace quillmoor
