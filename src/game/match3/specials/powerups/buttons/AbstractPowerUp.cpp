/*
 * Turns a button press into an armed action and back. A press waits one frame, the toggle makes
 * the button the single active one, and activation rests hints and swaps before it starts the
 * action. The action's completion event brings control back to deactivate the button and, unless
 * the effect was cancelled, to announce the launch. The static _activePowerUp is shared by the
 * buttons, so the toggle here does nothing while another button holds it.
 */
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/powerups/AbstractPowerUpAction.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractPowerUp) {
  ENGINE_FIELDS(_powerUpActionPrefab, _allowInputDisabling);
  ENGINE_METHODS(PressPowerUpButton);
}

ENGINE_DESCRIBE(CommonPowerUp) {}

void AbstractPowerUp::InitComponent() {
  _hasDisabledInput = _hasDisabledHints = _isTempLocked = false;
  // The prefab must be set by now, so a subclass that picks its own does so before calling this.
  powerUpActionInst = Instantiate(_powerUpActionPrefab, transform);
  powerUpActionInst->OnActionComplete.Add(this, &Self::HandleOnActionComplete);
  powerUpActionInst->OnManualPartEnded.Add(this, [this] { OnPowerUpManualPartEnded(this); });
  Match3Logic::OnLoseGame.Add(this, [this] { SetTempLocked(true); });
  Match3Logic::OnFreeFallStarted.Add(this, [this] { SetTempLocked(true); });
  Match3Logic::OnLoseConditionReachedSolved.Add(this, [this] { SetTempLocked(false); });
  _isEnable = true;
}

void AbstractPowerUp::SetTempLocked(bool locked) {
  _isTempLocked = locked;
  // Unlocking deselects the active button just as locking does.
  if (isSelected()) DeactivatePowerUp();
}

void AbstractPowerUp::PressPowerUpButton() {
  if (_isTempLocked || !isPowerUpsInputEnabled) return;
  CallAfter(this, NextFrame(), [this] { TogglePowerUp(); });
}

void AbstractPowerUp::TogglePowerUp() {
  if (!_isEnable) return;
  if (!_activePowerUp) {
    ActivatePowerUp();
    OnSelectedPowerUp(this);
  } else if (isSelected()) {
    DeactivatePowerUp();
  }
}

void AbstractPowerUp::ActivatePowerUp() {
  _activePowerUp = this;
  if (Match3Manager::IsInstanceValid()) {
    const auto manager = Match3Manager::Instance();
    // The flags record what this button itself has switched off, so a repeated activation does not
    // do it twice and deactivation undoes exactly that much.
    if (!std::exchange(_hasDisabledHints, true))
      manager->hintsController->StopHintTiles(this, true);
    if (_allowInputDisabling && !std::exchange(_hasDisabledInput, true)) {
      manager->tileSwitchInput->DisableInput(this);
    }
  }
  DoPowerUpAction();
}

void AbstractPowerUp::DoPowerUpAction() { powerUpActionInst->Activate(); }

void AbstractPowerUp::DeactivatePowerUp() {
  _activePowerUp = nullptr;
  if (Match3Manager::IsInstanceValid()) {
    const auto manager = Match3Manager::Instance();
    if (std::exchange(_hasDisabledHints, false)) manager->hintsController->ShowHint(this, true);
    if (std::exchange(_hasDisabledInput, false)) manager->tileSwitchInput->EnableInput(this);
  }
  powerUpActionInst->Deactivate();
  OnCancelPowerUp(this);
}

void AbstractPowerUp::HandleOnActionComplete() {
  // A cancelled effect still deselects the button but does not count as a launch.
  const bool wasCanceled = powerUpActionInst->wasDestroyEffectCanceled;
  if (isSelected()) DeactivatePowerUp();
  if (!wasCanceled) LaunchedPowerUp();
}

void AbstractPowerUp::LaunchedPowerUp() {
  if (Match3Manager::IsInstanceValid()) Match3Manager::Instance()->logic->TryCheckStableBoard();
  OnLaunchedPowerUp(this);
}

void CommonPowerUp::InitComponent() {
  Base::InitComponent();
  OnSelectedPowerUp.Add(this, &Self::HandleOnSelectedPowerUp);
  OnHidePowerUps.Add(this, &Self::Deselect);
}

void CommonPowerUp::OnDisable() {
  OnSelectedPowerUp.RemoveAll(this);
  OnHidePowerUps.RemoveAll(this);
}

void CommonPowerUp::TogglePowerUp() {
  if (GameManager::IsInstanceValid()) return;
  OnCommonPowerUpToggled(this);
  Base::TogglePowerUp();
}

void CommonPowerUp::HandleOnSelectedPowerUp(Ref<AbstractPowerUp> selected) {
  if (selected.Get() != this) Deselect();
}

void CommonPowerUp::Deselect() {
  // Toggling a selected button leads to deactivation, by way of the same game manager check and
  // toggled event as a press.
  if (isSelected()) TogglePowerUp();
}

}  // namespace quillmoor
