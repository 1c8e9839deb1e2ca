/*
 * Shows the balls stacked on a structure and animates their arrival and the send-off. Each slot
 * has a standing sprite and an animated one, and an arrival shows the animated one until its clip
 * has played, then swaps back. The send-off raises _isFinalAnimationPlaying, which makes arrivals
 * still under way give up their swap. Standing sprites and animators are indexed by slot, with 0
 * for the structure or the send-off, while animated sprites and idle commands are indexed by slot
 * - 1.
 */
#include "game/match3/obstacles/troll/TrollBallStructureRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/effects/common/EffectVisuals.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrollBallStructureRenderer) {
  ENGINE_FIELDS(_trollBallStructureIdleSpriteRenderers, _trollBallStructureIdleAnimationCommands,
                _trollBallStructureIdleAnimator, _trollBallStructureAnimators,
                _animatorSpriteRenderers, _trollBallStructureHitParticleSystem,
                _trollBallStructureFinalSparkleBurst, _trollBallStructureDestroyParticleSystem,
                _trollTop, _trollMiddle, _trollBottom, _individualTrollBallFadeSpeed);
}

namespace {

template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
  return ListExtensions::TryGetElement(list, index);
}

void Show(Ref<SpriteRenderer> sprite, bool shown) {
  if (sprite) sprite->SetEnabled(shown);
}

/// Plays an animator's clip from its start.
void Restart(Ref<Animator> animator) {
  if (!animator) return;
  animator->Rebind();
  animator->SetEnabled(true);
}

}  // namespace

void TrollBallStructureRenderer::SetUpTrollBallStructureRenderer(int trollBallCount) {
  // The balls already there wear the looks of their places in the stack, as arrivals leave them.
  const std::array<Shared<Sprite>, 3> looks =
      trollBallCount == 1   ? std::array{_trollTop, _trollTop, _trollTop}
      : trollBallCount == 2 ? std::array{_trollBottom, _trollTop, _trollTop}
                            : std::array{_trollBottom, _trollMiddle, _trollTop};
  // A count of 2 dresses slot 1 as bottom and slot 2 as top; a count of 0 shows nothing.
  for (int slot = 1; slot <= trollBallCount; ++slot) {
    const auto idle = At(_trollBallStructureIdleSpriteRenderers, slot);
    // Without a sprite to give, the slot keeps the one it has.
    if (idle && looks[slot - 1]) idle->sprite = looks[slot - 1];
    ShowIdle(slot);
  }
}

void TrollBallStructureRenderer::ShowIdle(int slot) {
  Show(At(_trollBallStructureIdleSpriteRenderers, slot), true);
  const auto command =
      ListExtensions::TryGetElement(_trollBallStructureIdleAnimationCommands, slot - 1);
  if (_trollBallStructureIdleAnimator && !command.empty())
    _trollBallStructureIdleAnimator->SetBool(command, true);
}

// Balls below the new one change their look as well. The third arrival turns slot 2 from top to
// middle, while slot 1 already became the bottom at the second.
void TrollBallStructureRenderer::TrollBallReachesTrollBallStructure(int slot) {
  if (slot == 3) SwitchTrollBallRenderersOnStructure(2, _trollMiddle, false);
  if (slot == 2) SwitchTrollBallRenderersOnStructure(1, _trollBottom, false);
  SwitchTrollBallRenderersOnStructure(slot, _trollTop, true);
}

void TrollBallStructureRenderer::SwitchTrollBallRenderersOnStructure(int slot,
                                                                     Shared<Sprite> sprite,
                                                                     bool enableSprite) {
  const auto animated = At(_animatorSpriteRenderers, slot - 1);
  const auto idle = At(_trollBallStructureIdleSpriteRenderers, slot);
  // Both sprites take the new look, so the later swap between them does not show.
  if (animated) animated->sprite = sprite;
  if (idle) idle->sprite = sprite;
  Show(animated, true);
  Restart(At(_trollBallStructureAnimators, slot));
  // A standing sprite that was visible has to come back after the clip, even when the caller
  // passed false, as it does for the lower balls.
  if (idle && idle->IsEnabled()) {
    idle->SetEnabled(false);
    enableSprite = true;
  }
  EffectVisuals::Burst(_trollBallStructureHitParticleSystem, transform->Position());
  // Slot 0 is the structure itself, which fades out and in again as the ball lands.
  if (const auto structure = At(_trollBallStructureIdleSpriteRenderers, 0)) {
    tween::Sequence(structure)
        .Append(tween::Fade(structure, 0, _individualTrollBallFadeSpeed))
        .Append(tween::Fade(structure, 1, _individualTrollBallFadeSpeed));
  }
  StartRoutine(AfterArrival(slot, enableSprite));
}

Routine TrollBallStructureRenderer::AfterArrival(int slot, bool showIdle) {
  // The animator was restarted in this frame, so its progress is first read after the frame has
  // ended.
  co_await EndOfFrame();
  // normalizedTime reaches 1 when the clip has played through once. Without an animator the swap
  // follows at once.
  const auto arrival = At(_trollBallStructureAnimators, slot);
  while (arrival && arrival->GetCurrentStateInfo(0).normalizedTime < 1) co_await NextFrame();
  // The send-off now owns the sprites; going on would hide an animated sprite that
  // TurnOffAllTrolls has just shown.
  if (_isFinalAnimationPlaying) co_return;
  if (showIdle) ShowIdle(slot);
  Show(At(_animatorSpriteRenderers, slot - 1), false);
  if (arrival) arrival->SetEnabled(true);
}

void TrollBallStructureRenderer::TurnOffAllTrolls() {
  // Raised before anything else, so that an arrival routine that wakes up later leaves the sprites
  // alone.
  _isFinalAnimationPlaying = true;
  Restart(At(_trollBallStructureAnimators, 0));
  StartRoutine(AfterFinalAnimation());
  // Starts at 1 to leave the structure's own sprite as it is. The balls change over to their
  // animated sprites for the send-off clip.
  for (int slot = 1; slot < std::ssize(_trollBallStructureIdleSpriteRenderers); ++slot) {
    Show(At(_animatorSpriteRenderers, slot - 1), true);
    Show(At(_trollBallStructureIdleSpriteRenderers, slot), false);
  }
}

Routine TrollBallStructureRenderer::AfterFinalAnimation() {
  co_await EndOfFrame();
  const auto final = At(_trollBallStructureAnimators, 0);
  while (final && final->GetCurrentStateInfo(0).normalizedTime < 1) co_await NextFrame();
  if (final) final->SetEnabled(true);
  _isFinalAnimationPlaying = false;
}

void TrollBallStructureRenderer::TrollStructureFinalSparkleBurst(int slot) {
  const auto idle = At(_trollBallStructureIdleSpriteRenderers, slot);
  if (idle) EffectVisuals::Burst(_trollBallStructureFinalSparkleBurst, idle->transform->Position());
}

// Plays the particles at the structure's position; the object itself is not destroyed here.
void TrollBallStructureRenderer::DestroyTrollBallStructure() {
  EffectVisuals::Burst(_trollBallStructureDestroyParticleSystem, transform->Position());
}

}  // namespace quillmoor
