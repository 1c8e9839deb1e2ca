#pragma once

#include "game/match3/actors/animation/AbstractAnimationBehaviour.h"

namespace quillmoor {

class TunnelThroughBoardBehaviour;

/// The worm's burrowing around its tunnelling act: it hides before it and shows again after,
/// popping out where its tunnel behaviour says.
class VornwyrmAloneAnimationBehaviour : public AbstractAnimationBehaviour {
  ENGINE_TYPE(VornwyrmAloneAnimationBehaviour, AbstractAnimationBehaviour)

 public:
  Ref<SceneObject> vornwyrmObject;
  float wormHideAndShowDelay = 0.5f;
  float upPositionOffsetMultiplier = 2;
  float downPositionOffsetMultiplier = 4;
  Ref<SceneObject> sandPopOutParticlesPrefab;
  bool wormIsInitialized = false;
  Ref<Animator> vornwyrmAnimator;
  bool hasLost = false;
  std::string wormStopLoopAudioEvent;

  void InitComponent() override;
  void DoAnimationAction() override;
  void DoActionAfterBehaviour() override;
  void SpawnSandPopParticles();
  void HideVornwyrm();
  void ShowVornwyrm();
  void HideVornwyrmOnWin();
  void StopWormLoop() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual Routine LogicChain();
  virtual Routine WinLogicChain();
  Routine HideRoutine();
  Routine SetVornwyrmPosition();
  Routine DelayedShowVornwyrm();
  Ref<TunnelThroughBoardBehaviour> Tunnel() const;

  RoutineHandle _act;

 private:
  void HandleOnFreeFallStateEnter();
  void HandleOnLoseGame() { hasLost = true; }
  void HandleOnLoseConditionReachedSolved();
};

/// The same with a little robot that runs up from one side and scares the worm into its burrow.
class KT5ScaresVornwyrmWormAnimationBehaviour : public VornwyrmAloneAnimationBehaviour {
  ENGINE_TYPE(KT5ScaresVornwyrmWormAnimationBehaviour, VornwyrmAloneAnimationBehaviour)

 public:
  Ref<SceneObject> kt5Object;
  Ref<SceneObject> kt5Graphics;
  float KT5StopDistanceFromWorm = 3;
  Ref<Animator> kt5Animator;
  bool enterLeft = false;
  bool lastEnterLeft = false;
  Vec3 cachedWormPosBeforeHiding{};
  std::string kt5RunLoopStopAudioEvent;

  /// From the robot's clip, as a run ends.
  void OnExitKT5AnimatorState() { SetKT5TransformOnRun(); }
  void SetKT5TransformOnRun();
  void StopKT5RunLoop() {}
  void OnRunToIdle() {}

 protected:
  void Awake() override;
  Routine LogicChain() override;
  Routine WinLogicChain() override;
};

}  // namespace quillmoor
