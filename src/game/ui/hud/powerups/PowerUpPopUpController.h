/*
 * Declares the popup that describes one armed power-up, with static events that tell listeners
 * which popup opened or closed.
 */
#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractPowerUp;
class LocalizeNonRomanicSelector;

/// Explains an armed power-up until it is launched or cancelled.
class PowerUpPopUpController : public Component {
  ENGINE_TYPE(PowerUpPopUpController, Component)

 public:
  static inline Event<Ref<PowerUpPopUpController>> OnPowerUpPopUpActivated,
      OnPowerUpPopUpDeactivated;

  void InitComponent(Ref<AbstractPowerUp> armed, Shared<Sprite> sprite, const std::string& title,
                     const std::string& text);
  // Still returns the last power-up after the popup closes, since closing doesn't clear it.
  Ref<AbstractPowerUp> CurrentPowerUp() const { return powerUp; }
  void PressCancelButton();
  void DeactivatePopUp();

 private:
  void Unsubscribe();

  Ref<Image> powerUpImage;
  Ref<LocalizeNonRomanicSelector> powerUpTitle;
  Ref<Text> powerUpText;
  Ref<AbstractPowerUp> powerUp;
};

}  // namespace quillmoor
