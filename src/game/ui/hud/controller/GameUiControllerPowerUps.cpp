/*
 * Keeps the power-up buttons of the HUD: whether they can be pressed, whether they glow, and
 * whether power-ups take input at all. A button is known by its index into three lists that grow
 * together in AddPowerUpButton. Locked buttons are left out of switching on and off, and input is
 * governed by a count of locks behind a flag shared by all power-ups.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "game/match3/specials/powerups/buttons/CharacterPowerUp.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/powerups/ButtonGraphicSwaper.h"

namespace quillmoor {

namespace {

constexpr std::string_view POWER_UPS_GLOW_ANIMATOR_TRIGGER = "Glow";
constexpr std::string_view POWER_UPS_DISABLE_GLOW_ANIMATOR_TRIGGER = "DisableGlow";

}  // namespace

void GameUiController::InitializePowerUps() {
  for (const auto& powerUp : GetComponentsInChildren<AbstractPowerUp>()) powerUp->InitComponent();
  SetCharacterPowerUpCompletionAmount(0);
}

void GameUiController::SetCharacterPowerUpCompletionAmount(float amount) {
  if (_characterPowerupUI) _characterPowerupUI->SetFillAmount(amount);
}

// The three lists must stay equal in length and order, since one index is used for all of them.
void GameUiController::AddPowerUpButton(Ref<SceneObject> button, Ref<Text> selectedText,
                                        Ref<Animator> animator) {
  powerUpsObjects.push_back(button);
  powerUpsSelectedTexts.push_back(selectedText);
  powerUpsSelectedAnimators.push_back(animator);
}

// An index out of range gives null, which the methods below rely on as their range check.
Ref<SceneObject> GameUiController::GetPowerUpButton(int index) const {
  return index >= 0 && index < GetPowerUpButtonCount() ? powerUpsObjects[index] : nullptr;
}

// A button without a ButtonGraphicSwaper counts as unlocked.
bool GameUiController::IsLockedPowerUp(Ref<SceneObject> button) {
  const auto look = button->GetComponent<ButtonGraphicSwaper>();
  return look && look->currentStatus == ButtonGraphicSwaper::SwaperStatus::LOCKED;
}

// A locked button keeps its state in both directions, so switching all power-ups on does not open
// it.
void GameUiController::ApplyPowerUpActivation(int index, bool on) {
  const Ref<SceneObject> object = GetPowerUpButton(index);
  if (!object || IsLockedPowerUp(object)) return;
  if (const auto button = object->GetComponent<Button>()) button->interactable = on;
}

void GameUiController::ActivatePowerUp(int index, bool glow) {
  ApplyPowerUpActivation(index, true);
  if (glow) PlayPowerUpGlowAnimation(index);
}

void GameUiController::ActivateAllPowerUps() {
  for (int i = 0; i < GetPowerUpButtonCount(); ++i) ApplyPowerUpActivation(i, true);
}

void GameUiController::DeactivateAllPowerUps() {
  for (int i = 0; i < GetPowerUpButtonCount(); ++i) ApplyPowerUpActivation(i, false);
}

// The set remembers which buttons glow, so repeated calls fire the trigger once. The range check
// comes first and keeps bad indices out of the set, which is why StopPowerUpGlowAnimation can
// index the animators without a check of its own.
void GameUiController::PlayPowerUpGlowAnimation(int index) {
  if (GetPowerUpButton(index) && powerUpGlowing.insert(index).second)
    powerUpsSelectedAnimators[index]->SetTrigger(POWER_UPS_GLOW_ANIMATOR_TRIGGER);
}

void GameUiController::StopPowerUpGlowAnimation(int index) {
  if (powerUpGlowing.erase(index))
    powerUpsSelectedAnimators[index]->SetTrigger(POWER_UPS_DISABLE_GLOW_ANIMATOR_TRIGGER);
}

void GameUiController::ShowPowerUpCancelButton() {
  if (powerUpsCancelButton) powerUpsCancelButton->sceneObject->SetActive(true);
}

void GameUiController::HidePowerUpCancelButton() {
  if (powerUpsCancelButton) powerUpsCancelButton->sceneObject->SetActive(false);
}

// Locks are counted: after two calls, one EnablePowerUpsInput leaves the count at 1 and input off,
// and the second brings it to 0 and turns input on.
void GameUiController::DisablePowerUpsInput(ObjectRef) {
  ++powerUpsInputLock;
  AbstractPowerUp::isPowerUpsInputEnabled = false;
}

// One call too many takes the count to -1; the reset puts it back to 0, so the next lock still
// works.
void GameUiController::EnablePowerUpsInput(ObjectRef sender) {
  if (--powerUpsInputLock <= 0) ResetPowerUpsInput(sender);
}

// Drops every lock at once, whoever holds one.
void GameUiController::ResetPowerUpsInput(ObjectRef) {
  powerUpsInputLock = 0;
  AbstractPowerUp::isPowerUpsInputEnabled = true;
}

}  // namespace quillmoor
