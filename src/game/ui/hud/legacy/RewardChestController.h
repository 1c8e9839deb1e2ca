#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The older chest: code sets its triggers, and its clips call the rest.
class RewardChestController : public Component {
  ENGINE_TYPE(RewardChestController, Component)

 public:
  void EnterChest(Action<> callback);
  void ChestEntered();
  void OpenChest();
  void ExitChest();
  void PlayIntroParticles() { Play(introParticles); }
  void PlayHitFloorParticles() { Play(hitFloorParticles); }
  void PlayIdleParticles() { Play(idleParticles); }
  void PlayOpenParticles() { Play(openParticles); }
  void StopOpenParticles();
  void StopFloor();
  void StopGlow();
  void Disappear();

 private:
  static void Play(Ref<ParticleSystem> effect);

  Ref<Animator> chestAnimator, fxAnimator;
  Ref<ParticleSystem> glowParticle, introParticles, hitFloorParticles, idleParticles, openParticles,
      disappearParticle;
  Ref<SceneObject> floor;
  Action<> enterChestCallBack;
};

/// An amount beside an icon.
class RewardInfo : public Component {
  ENGINE_TYPE(RewardInfo, Component)

 public:
  void Configure(int amount, Shared<Sprite> iconSprite);

 private:
  Ref<Text> amountText;
  Ref<Image> icon;
};

/// A character of a dialogue, which starts unseen and leaves in a puff.
class CharacterDialogueController : public Component {
  ENGINE_TYPE(CharacterDialogueController, Component)

 public:
  void DisableAllRenderers();
  void Disappear();

 protected:
  void Start() override { DisableAllRenderers(); }

 private:
  Ref<Animator> animator;
  Ref<ParticleSystem> particle;
};

}  // namespace quillmoor
