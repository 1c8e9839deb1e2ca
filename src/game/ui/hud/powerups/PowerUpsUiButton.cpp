/*
 * Runs the power-up buttons of the HUD in three components. PowerUpsUiButton folds the row out and
 * in, driving an animator and telling listeners, and folds it in by itself when a power-up is
 * launched or a tile switch begins. PowerActivatedEffectController plays one activation effect at
 * a time. PowerUpLoaderByPlanet creates a power-up button from an asset and registers it with the
 * GameUiController above it.
 */
#include "game/ui/hud/powerups/PowerUpsUiButton.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/common/extensions/GameObjectExtensions.h"
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/powerups/ButtonGraphicSwaper.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerUpsUiButton) {
  ENGINE_FIELDS(animator);
  ENGINE_METHODS(TogglePowerUpsButtons);
}

void PowerUpsUiButton::Awake() {
  AbstractPowerUp::OnLaunchedPowerUp.Add(this, &Self::FoldIn);
  AbstractTile::OnTileSwitchAnimBegan.Add(this, &Self::FoldIn);
}

void PowerUpsUiButton::TogglePowerUpsButtons() {
  if (isShowing) {
    HidePowerUpsButtons();
  } else {
    DisplayPowerUpsButtons();
  }
}

void PowerUpsUiButton::DisplayPowerUpsButtons() {
  isShowing = true;
  animator->SetTrigger("ShowButtons");
  OnShowPowerUps();
}

void PowerUpsUiButton::HidePowerUpsButtons() {
  isShowing = false;
  animator->SetTrigger("HideButtons");
  OnHidePowerUps();
  CommonPowerUp::OnHidePowerUps();
}

void PowerUpsUiButton::FoldIn() {
  // The game events arrive whether or not the row is open; the check avoids a HideButtons trigger
  // and hide events for a closed row.
  if (isShowing) HidePowerUpsButtons();
}

ENGINE_DESCRIBE(PowerActivatedEffectController) {
  ENGINE_FIELDS(_effectAnimator);
  ENGINE_METHODS(PlayEffect, OnAnimationComplete);
}

void PowerActivatedEffectController::PlayEffect() {
  // exchange returns the old flag, so a second call is ignored until OnAnimationComplete clears
  // it.
  if (!std::exchange(_isPlaying, true)) _effectAnimator->SetTrigger("PowerActivated");
}

void PowerActivatedEffectController::OnAnimationComplete() {
  // Cleared before the event, so a listener can start the effect again at once.
  _isPlaying = false;
  animationComplete();
}

ENGINE_DESCRIBE(PowerUpLoaderByPlanet) { ENGINE_FIELDS(popUp); }

void PowerUpLoaderByPlanet::Awake() { CreatePUP(Assets::Find<SceneObject>("GizmetPUP")); }

void PowerUpLoaderByPlanet::CreatePUP(Ref<SceneObject> buttonTemplate) {
  if (!buttonTemplate) return;
  const Ref<SceneObject> button = Instantiate(buttonTemplate, transform);
  GameObjectExtensions::PositionOnParent(button, sceneObject);
  if (const auto look = button->GetComponent<ButtonGraphicSwaper>()) look->popUp = popUp;
  const auto animator = button->GetComponent<Animator>();
  const auto text = button->GetComponentInChildren<Text>(Inactive::Include);
  const auto hud = GetComponentInParent<GameUiController>();
  // If a part is missing the button stays in the scene, but is neither registered nor initialized.
  if (!animator || !text || !hud) return;
  hud->AddPowerUpButton(button, text, animator);
  if (const auto powerUp = button->GetComponent<CommonPowerUp>()) powerUp->InitComponent();
}

}  // namespace quillmoor
