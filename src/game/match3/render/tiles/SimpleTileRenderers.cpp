/*
 * Holds the small differences between tile renderers, mainly in how a tile appears. A drop picks a
 * random sprite and the effect that goes with it, a colour bomb can play an introduction before
 * its sprite shows, and an animated tile keeps to its root object and animator.
 */
#include "game/match3/render/tiles/SimpleTileRenderers.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(NormalRenderer) {}
ENGINE_DESCRIBE(TriggerRenderer) {}
ENGINE_DESCRIBE(ShieldRenderer) {}
ENGINE_DESCRIBE(CrystalBombRenderer) {}
ENGINE_DESCRIBE(EmptyRenderer) { ENGINE_FIELDS(destroyAudioEvent); }
ENGINE_DESCRIBE(PipeRenderer) { ENGINE_FIELDS(destroyAudioEvent); }
ENGINE_DESCRIBE(DoubleParticles) { ENGINE_FIELDS(partGlow, effectShine); }
ENGINE_DESCRIBE(DropRenderer) { ENGINE_FIELDS(spriteOptions, effectOptions); }
ENGINE_DESCRIBE(ColorBombRenderer) { ENGINE_FIELDS(introductionAnimationPrefab); }
ENGINE_DESCRIBE(WithAnimatorAndMeshesRenderer) { ENGINE_FIELDS(animator, root); }

void DoubleParticles::SetActive(bool active) const {
  if (partGlow) partGlow->SetActive(active);
  if (effectShine) effectShine->SetActive(active);
}

void DropRenderer::Awake() {
  Base::Awake();
  if (!spriteOptions.empty()) {
    // Kept for later, since ShowChosenEffect uses the same index to match the effect to the
    // sprite.
    randomIndex = static_cast<int>(Random::Cosmetic().Index(spriteOptions.size()));
    spriteRenderer->sprite = spriteOptions[randomIndex];
  }
  // With an appear effect the particles wait until the fade in ExecuteAppearEffect is done.
  if (!hasAppearEffect) ShowChosenEffect();
}

void DropRenderer::ExecuteAppearEffect() {
  tween::Fade(spriteRenderer, 1, appearTime).OnComplete(this, &Self::ShowChosenEffect);
}

void DropRenderer::ShowChosenEffect() {
  // With fewer effects than sprites, a sprite without a partner leaves the effects as they are.
  if (randomIndex >= std::ssize(effectOptions)) return;
  for (int i = 0; const DoubleParticles& effect : effectOptions)
    effect.SetActive(i++ == randomIndex);
}

void ColorBombRenderer::ExecuteAppearEffect() {
  if (!introductionAnimationPrefab) return Base::ExecuteAppearEffect();
  const auto introduction = SpawnOnModel(introductionAnimationPrefab);
  const auto animator = introduction->GetComponent<Animator>();
  const bool hasClips = animator && !animator->AnimationClips().empty();
  // The first clip sets the length; without clips the introduction lasts one second.
  const float seconds = hasClips ? animator->AnimationClips().front()->length : 1;
  // A fade of no length after a delay makes the sprite appear at once, just as the introduction is
  // destroyed.
  tween::Fade(spriteRenderer, 1, 0).Delay(seconds).OnComplete(this, [this] {
    ShowParticles(true);
  });
  Destroy(introduction, seconds);
}

void WithAnimatorAndMeshesRenderer::Start() {
  if (hasAppearEffect) {
    Appear();
  } else {
    ExecuteAppearEffect();
  }
}

void WithAnimatorAndMeshesRenderer::ExecuteAppearEffect() {
  root->SetActive(true);
  animator->SetEnabled(true);
}

}  // namespace quillmoor
