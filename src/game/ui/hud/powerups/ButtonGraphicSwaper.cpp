/*
 * Switches a power-up button between its states. Normal, disabled and locked swap the button's
 * image through Show, while the highlight state opens the popup and gives it the highlight sprite
 * and texts. Each completed change goes through SetStatus, which records the state and hides the
 * counter when locked.
 */
#include "game/ui/hud/powerups/ButtonGraphicSwaper.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"
#include "game/ui/hud/powerups/PowerUpPopUpController.h"
#include "game/ui/hud/presentation/ScriptTexts.h"

namespace quillmoor {

ENGINE_DESCRIBE(ButtonGraphicSwaper) {
  ENGINE_FIELDS(image, normalSprite, highlightSprite, disabledSprite, lockedSprite, powerUpCounter,
                popUp, popUpTitleText, popUpText);
  ENGINE_METHODS(SetNormalSprite, SetDisableSprite, SetLockedSprite, SetHighlightSprite);
}

void ButtonGraphicSwaper::Awake() {
  if (!image) image = GetComponent<Image>();
}

void ButtonGraphicSwaper::Show(const Shared<Sprite>& sprite, SwaperStatus status) {
  // Without an image or a sprite the status stays as it was, so currentStatus doesn't run ahead of
  // the picture.
  if (!image || !sprite) return;
  image->sprite = sprite;
  SetStatus(status);
}

void ButtonGraphicSwaper::SetHighlightSprite() {
  if (!highlightSprite) return Log::Error("highLighSprite for powerUp must be set");
  if (popUp) {
    // Activated first, so listeners to the event that InitComponent raises find the popup already
    // active.
    popUp->SetActive(true);
    popUp->GetComponent<PowerUpPopUpController>()->InitComponent(
        GetComponent<AbstractPowerUp>(), highlightSprite, ScriptTexts::Get(popUpTitleText),
        ScriptTexts::Get(popUpText));
  }
  SetStatus(SwaperStatus::HIGHLIGHT);
}

void ButtonGraphicSwaper::SetStatus(SwaperStatus status) {
  currentStatus = status;
  if (powerUpCounter) powerUpCounter->SetActive(status != SwaperStatus::LOCKED);
}

}  // namespace quillmoor
