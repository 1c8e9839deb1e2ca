#pragma once

#include "engine/tween/Tween.h"
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"

namespace quillmoor {

class CharacterSystem;

/// The character's meter and button. It glows in two stages as it fills; when full it fires by
/// itself or waits for a press, and then runs the character's action a number of times.
class CharacterPowerUp : public AbstractPowerUp {
  ENGINE_TYPE(CharacterPowerUp, AbstractPowerUp)

 public:
  static inline PowerUpEvent OnCharacterPowerUpToggled;

  /// Hides the button in a level without the power-up.
  void InitComponent() override;
  void TogglePowerUp() override;
  void SetFillAmount(float fillNormalizedAmount);

 protected:
  void OnDestroy() override;
  void ActivatePowerUp() override;
  void DoPowerUpAction() override;
  void DeactivatePowerUp() override;
  void LaunchedPowerUp() override;
  void HandleOnActionComplete() override;

 private:
  void ConfigureAction();
  void InitMeter();
  void SetGlowStage(int stage);
  void PowerUpMeterReset() { SetGlowStage(0); }
  void HandleOnMeterFull();
  void HandleOnMeterCleared();
  void ShowChargedLook();
  bool MayFire() const;
  Routine FireWhenTargetsExist();
  Routine RunAction();
  void Complete();

  Ref<Slider> _powerUpFillUI;
  Ref<Image> _fillImage, _gemSprite;
  Ref<SceneObject> _meterState1Effect, _meterState2Effect;
  float _meterState1Amount = 0.4f, _meterState2Amount = 0.7f;
  float _meterState1GlowDuration = 1, _meterState2GlowDuration = 0.5f;
  float _meterState1ScrollSpeed = -2, _meterState2ScrollSpeed = -4;
  Vec3 _glowingSpecialPunchScale{1.25f};
  float _timeInSecondsToReturnGlowingSpecialToUnitScale = 2;

  Ref<CharacterSystem> _characterSystem;
  Shared<CharacterConfigData> _character;
  Shared<Material> meterMaterial;
  Ref<SceneObject> _characterPowerUpChargedEffect;
  tween::Tween _glowTween;
  RoutineHandle _runs;
  int _glowStage = -1;
  int _effectExecutingTimes = 1;
  int _runsToStart = 0;
  int _runsOwed = 0;  ///< Not yet complete. Launches that overlap add up.
  bool _isAutoFired = false;
  bool _meterIsFull = false;       ///< The charged look is shown.
  bool _powerUpTriggered = false;  ///< From the decision to fire until the power-up is complete.
};

}  // namespace quillmoor
