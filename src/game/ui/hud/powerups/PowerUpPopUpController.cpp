/*
 * Fills the popup for an armed power-up and closes it when play moves on. InitComponent sets the
 * contents and subscribes to four game events: a launch or the end of the manual part just closes
 * the popup, while free fall or a lost game goes through cancel, which also presses the power-up's
 * button. Closing drops the subscriptions.
 */
#include "game/ui/hud/powerups/PowerUpPopUpController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"
#include "game/ui/screens/localization/legacy/LocalizeNonRomanicSelector.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerUpPopUpController) {
  ENGINE_FIELDS(powerUpImage, powerUpTitle, powerUpText);
  ENGINE_METHODS(PressCancelButton, DeactivatePopUp);
}

void PowerUpPopUpController::InitComponent(Ref<AbstractPowerUp> armed, Shared<Sprite> sprite,
                                           const std::string& title, const std::string& text) {
  powerUp = armed;
  powerUpImage->sprite = std::move(sprite);
  powerUpTitle->SetText(title);
  powerUpText->SetText(text);
  OnPowerUpPopUpActivated(this);
  // InitComponent can run again while the popup is still open; clearing first keeps each handler
  // from being registered twice.
  Unsubscribe();
  AbstractPowerUp::OnLaunchedPowerUp.Add(this, &Self::DeactivatePopUp);
  AbstractPowerUp::OnPowerUpManualPartEnded.Add(this, &Self::DeactivatePopUp);
  Match3Logic::OnFreeFallStateEnter.Add(this, &Self::PressCancelButton);
  Match3Logic::OnLoseGame.Add(this, &Self::PressCancelButton);
}

void PowerUpPopUpController::PressCancelButton() {
  if (powerUp) powerUp->PressPowerUpButton();
  DeactivatePopUp();
}

void PowerUpPopUpController::DeactivatePopUp() {
  // Listeners run before the object goes inactive and the subscriptions are dropped.
  OnPowerUpPopUpDeactivated(this);
  sceneObject->SetActive(false);
  Unsubscribe();
}

void PowerUpPopUpController::Unsubscribe() {
  RemoveAll(this, AbstractPowerUp::OnLaunchedPowerUp, AbstractPowerUp::OnPowerUpManualPartEnded,
            Match3Logic::OnFreeFallStateEnter, Match3Logic::OnLoseGame);
}

}  // namespace quillmoor
