#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractPowerUpAction;

/// A button that arms a power-up's action. At most one button is active at a time, and while it is,
/// hints rest and swaps are off.
class AbstractPowerUp : public Component {
  ENGINE_TYPE(AbstractPowerUp, Component)

 public:
  using PowerUpEvent = Event<Ref<AbstractPowerUp>>;

  static inline bool isPowerUpsInputEnabled = true;
  static inline PowerUpEvent OnSelectedPowerUp;
  static inline PowerUpEvent OnPowerUpManualPartEnded;
  static inline PowerUpEvent OnLaunchedPowerUp;
  static inline PowerUpEvent OnCancelPowerUp;  ///< Whenever it stops being the active one.

  Ref<AbstractPowerUpAction> powerUpActionInst;

  virtual void InitComponent();
  bool isSelected() const { return _activePowerUp.Get() == this; }
  /// Toggles in the next frame, so that the press itself is no tap on the board.
  void PressPowerUpButton();
  virtual void TogglePowerUp();

 protected:
  static bool IsAnyPowerUpActive() { return bool(_activePowerUp); }
  virtual void ActivatePowerUp();
  virtual void DoPowerUpAction();
  virtual void DeactivatePowerUp();
  virtual void LaunchedPowerUp();
  virtual void HandleOnActionComplete();

  Ref<AbstractPowerUpAction> _powerUpActionPrefab;
  bool _allowInputDisabling = true;

 private:
  void SetTempLocked(bool locked);

  static inline Ref<AbstractPowerUp> _activePowerUp;

  bool _isEnable = false;
  bool _isTempLocked = false;  ///< The level is lost, or in its final free fall.
  bool _hasDisabledInput = false;
  bool _hasDisabledHints = false;
};

/// A button of the item bar. Its toggle does nothing once the game manager exists.
class CommonPowerUp : public AbstractPowerUp {
  ENGINE_TYPE(CommonPowerUp, AbstractPowerUp)

 public:
  static inline PowerUpEvent OnCommonPowerUpToggled;
  static inline Event<> OnHidePowerUps;  ///< For the item bar to raise.

  void InitComponent() override;
  void TogglePowerUp() override;

 protected:
  void OnDisable() override;

 private:
  void HandleOnSelectedPowerUp(Ref<AbstractPowerUp> selected);
  void Deselect();
};

}  // namespace quillmoor
