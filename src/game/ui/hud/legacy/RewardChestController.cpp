/*
 * Plays the animations and particles of a reward chest, and holds two small helpers for a reward's
 * amount and a dialogue character. Game code starts the chest with a trigger, and the methods
 * described to the engine let animation clips call back at the right moment. Particle effects and
 * the floor are optional, while the animators must be assigned.
 */
#include "game/ui/hud/legacy/RewardChestController.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(RewardChestController) {
  ENGINE_FIELDS(chestAnimator, fxAnimator, glowParticle, introParticles, hitFloorParticles,
                idleParticles, openParticles, disappearParticle, floor);
  ENGINE_METHODS(ChestEntered, OpenChest, ExitChest, PlayIntroParticles, PlayHitFloorParticles,
                 PlayIdleParticles, PlayOpenParticles, StopOpenParticles, StopFloor, StopGlow,
                 Disappear);
}

void RewardChestController::Play(Ref<ParticleSystem> effect) {
  if (effect) effect->Play();
}

void RewardChestController::EnterChest(Action<> callback) {
  // Stored before the trigger is set, so it is in place when the clip calls ChestEntered.
  enterChestCallBack = std::move(callback);
  chestAnimator->SetTrigger("Enter");
}

void RewardChestController::ChestEntered() {
  // The callback is kept after the call, so another ChestEntered runs it again until EnterChest
  // replaces it.
  if (enterChestCallBack) enterChestCallBack();
}

void RewardChestController::OpenChest() { chestAnimator->SetTrigger("Open"); }

void RewardChestController::ExitChest() { chestAnimator->SetTrigger("Exit"); }

void RewardChestController::StopOpenParticles() {
  // Deactivates the whole object, while StopGlow only stops its particle system.
  if (openParticles) openParticles->sceneObject->SetActive(false);
}

void RewardChestController::StopFloor() {
  if (floor) floor->SetActive(false);
}

void RewardChestController::StopGlow() {
  if (glowParticle) glowParticle->Stop();
}

void RewardChestController::Disappear() {
  // The open effect and the floor go first, so only the exit animation and the vanishing particles
  // remain.
  StopOpenParticles();
  StopFloor();
  fxAnimator->SetTrigger("Exit");
  Play(disappearParticle);
}

ENGINE_DESCRIBE(RewardInfo) { ENGINE_FIELDS(amountText, icon); }

void RewardInfo::Configure(int amount, Shared<Sprite> iconSprite) {
  if (amountText) amountText->SetText(std::to_string(amount));
  if (icon) icon->sprite = std::move(iconSprite);
}

ENGINE_DESCRIBE(CharacterDialogueController) {
  ENGINE_FIELDS(animator, particle);
  ENGINE_METHODS(DisableAllRenderers, Disappear);
}

void CharacterDialogueController::DisableAllRenderers() {
  for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
    renderer->SetEnabled(false);
}

void CharacterDialogueController::Disappear() {
  animator->SetTrigger("Exit");
  particle->Play();
}

}  // namespace quillmoor
