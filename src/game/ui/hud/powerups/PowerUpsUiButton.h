#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Folds the power-up buttons out and in.
class PowerUpsUiButton : public Component {
  ENGINE_TYPE(PowerUpsUiButton, Component)

 public:
  static inline Event<> OnShowPowerUps, OnHidePowerUps;

  void TogglePowerUpsButtons();
  void DisplayPowerUpsButtons();
  void HidePowerUpsButtons();

 protected:
  void Awake() override;

 private:
  void FoldIn();

  Ref<Animator> animator;
  bool isShowing = false;
};

/// The animation of a power that fires.
class PowerActivatedEffectController : public Component {
  ENGINE_TYPE(PowerActivatedEffectController, Component)

 public:
  Event<> animationComplete;

  void PlayEffect();
  /// For the end of its clip.
  void OnAnimationComplete();

 private:
  Ref<Animator> _effectAnimator;
  bool _isPlaying = false;
};

/// Puts the item bar's button on its own object, and tells the HUD around it.
class PowerUpLoaderByPlanet : public Component {
  ENGINE_TYPE(PowerUpLoaderByPlanet, Component)

 public:
  void CreatePUP(Ref<SceneObject> buttonTemplate);

 protected:
  void Awake() override;

 private:
  Ref<SceneObject> popUp;
};

}  // namespace quillmoor
