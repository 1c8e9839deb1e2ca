/*
 * Shows a screen decoration when a power-up is selected and switches it off, after an exit phase,
 * when the power-up is launched or cancelled. Static AbstractPowerUp events drive it from Start
 * onwards.
 */
#include "game/match3/effects/powerups/PowerUpModeEffects.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerUpModeEffects) { ENGINE_FIELDS(powerUpMode, timeToDeactivate); }

void PowerUpModeEffects::Start() {
  AbstractPowerUp::OnSelectedPowerUp.Add(this, &Self::Show);
  AbstractPowerUp::OnLaunchedPowerUp.Add(this, &Self::Hide);
  AbstractPowerUp::OnCancelPowerUp.Add(this, &Self::Hide);
}

void PowerUpModeEffects::Show() {
  // Cancels a deactivation still pending from an earlier Hide, which would otherwise switch off
  // the decoration just shown again.
  StopAllRoutines();
  powerUpMode->SetActive(false);  // So that it starts over.
  powerUpMode->SetActive(true);
}

void PowerUpModeEffects::Hide() {
  if (!powerUpMode->ActiveInHierarchy()) return;
  if (const auto animator = powerUpMode->GetComponent<Animator>()) animator->SetTrigger("Exit");
  EffectVisuals::StopParticles(powerUpMode);
  StartRoutine(DeactivateLater());
}

Routine PowerUpModeEffects::DeactivateLater() {
  co_await Seconds(timeToDeactivate);
  powerUpMode->SetActive(false);
}

}  // namespace quillmoor
