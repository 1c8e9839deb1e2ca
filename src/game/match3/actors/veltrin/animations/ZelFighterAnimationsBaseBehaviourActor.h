#pragma once

#include "game/match3/actors/veltrin/animations/AnimationBaseBehaviourActor.h"

namespace quillmoor {

/// A flying craft that leaves on one act and comes back on the next, and is hit or dodges when
/// something is thrown at it.
class ZelFighterAnimationsBaseBehaviourActor : public AnimationBaseBehaviourActor {
  ENGINE_TYPE(ZelFighterAnimationsBaseBehaviourActor, AnimationBaseBehaviourActor)

 public:
  enum class AnimationState { Enter = 0, Exit = 1 };

  Ref<Transform> hitPosition;
  Ref<SceneObject> hitParticle;
  Ref<SceneObject> smokeParticle;
  bool dieOnHit = false;
  std::string evadeAudioEvent = "ZelFighterFlyBy";
  std::string flyAudioEvent = "ZelFighterFlyLoop";
  std::string hitAudioEvent;
  std::string shotAudioEvent = "ZelFighterShot";
  std::string destroyAudioEvent = "ZelFighterDestroyed";
  std::string destroyTileAudioEvent = "ZelFighterDestroysTile";
  std::string explosionLayoutAudioEvent = "ZelFighterExplosionLayout";
  AnimationState currentState = AnimationState::Enter;

  void InitComponent(Shared<AbstractCharacterSerializer> record, int boardNumber) override;

  void OnExitEnded();
  void OnEnterEnded();
  void OnHit();
  void OnDie();
  void HandleOnWin();
  void LaunchExitAnim();
  void LaunchEnterAnim();
  void LaunchHitAnim();
  void LaunchEvadeAnim();
  void LaunchDieAnim();

 protected:
  void OnDestroy() override;
  Routine Step() override;

 private:
  void HandleOnGraphicEndedMoving(Ref<SceneObject> graphic, Ref<Transform> target, bool noOffset);
  void PlayParticle(Ref<SceneObject> prefab, Vec3 localPosition);
};

/// Passes the clip calls of the craft's animator to its actor.
class ZelFighterEventListener : public Component {
  ENGINE_TYPE(ZelFighterEventListener, Component)

 public:
  Ref<ZelFighterAnimationsBaseBehaviourActor> animationBaseActor;

  void OnExitEnded();
  void OnEnterEnded();
  void OnHit();
  void OnDie();
};

}  // namespace quillmoor
