#pragma once

#include "game/match3/specials/character/NivoraInGameCharacterConfig.h"

namespace quillmoor {

/// Plays a character's table of animations: reactions, tics and the power-up. Its clips answer
/// with the events named below, and the power-up's clip also calls `OnDoPowerUpAction`.
class InGameCharacterAnimator : public Component {
  ENGINE_TYPE(InGameCharacterAnimator, Component)

 public:
  using AnimationType = NivoraInGameCharacterConfig::AnimationType;
  using AnimationConfig = NivoraInGameCharacterConfig::AnimationConfig;

  static constexpr const char* LOCK = "Lock";
  static constexpr const char* UNLOCK = "Unlock";
  static constexpr const char* ANIMATION_COMPLETE = "AnimationComplete";
  static constexpr const char* POWER_UP_ANIMATION_COMPLETE = "PowerUpAnimationComplete";

  Event<> DoPowerUpAction;
  Event<> PowerUpAnimationComplete;  ///< Once the meter is no longer full.

  bool isInitialized = false;
  bool isInPowerUpFlow = false;
  bool isAnimating = false;
  bool isAnimationLocked = false;
  float timeSinceLastAnimation = 0;

  /// Only the first call counts.
  void Init(Ref<Animator> animator, Shared<NivoraInGameCharacterConfig> config);

  /// Returns whether an animation started. Forced, it breaks into any but the power-up's.
  bool PlayAnimation(AnimationType animationType, bool overrideAnimation = false);
  void PlayPowerUpAnimation();
  void UpdateTicAnimation(bool isNervous);
  void OnDoPowerUpAction() { DoPowerUpAction(); }

 protected:
  void Update() override;

 private:
  AnimationConfig PickByWeight(std::vector<AnimationConfig> entries) const;
  bool PlayEntry(const AnimationConfig& entry, bool resetIdleClock);
  void Begin(const AnimationConfig& entry);
  void SpawnCurrentEffect();
  void ResetTriggers();
  bool SetupTicAnimation(AnimationType type, float& cooldown, float time, bool resetIdleClock);
  void HandleOnPowerUpAnimationComplete();

  Ref<Animator> _characterAnimator;
  std::map<AnimationType, std::vector<AnimationConfig>> _animationsByType;
  AnimationConfig _currentAnimationConfig;
  std::string _lastPlayedAnimation;
  float _nervousCooldown = 0;
  float _idleTicCooldown = 0;
  float _stayAliveTicCooldown = 0;  ///< A moment, counted from the loading of the scene.
};

}  // namespace quillmoor
