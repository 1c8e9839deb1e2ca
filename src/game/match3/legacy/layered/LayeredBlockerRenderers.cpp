/*
 * Pictures a blocker by its count of layers. The count is set at Init and changed by hits,
 * regrowth or a silent change; ShowGraphics then turns it into a sprite and, once the appear
 * effect has been started, into visible pairs of sparks.
 */
#include "game/match3/legacy/layered/LayeredBlockerRenderers.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(DoubleParticle) { ENGINE_FIELDS(particleLeft, particleRight); }
ENGINE_DESCRIBE(ZRGizmetChargerRenderer) { ENGINE_FIELDS(texLayerGraphics, particleLayers); }
ENGINE_DESCRIBE(InmortalBlockerRenderer) {}

void ZRGizmetChargerRenderer::Awake() {
  AbstractBlockerRenderer::Awake();
  hasAppearanceFinished = false;
}

void ZRGizmetChargerRenderer::UpdateSortingOrder() {
  AbstractBlockerRenderer::UpdateSortingOrder();
  if (!spriteRenderer) return;
  for (const auto& pair : particleLayers) {
    for (const auto& part : {pair.particleLeft, pair.particleRight}) {
      if (!part) continue;
      for (const auto& sprite : part->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        sprite->sortingOrder = spriteRenderer->sortingOrder + 1;
    }
  }
}

void ZRGizmetChargerRenderer::Init(const ValueList& parameters) {
  layers = parameters.empty() ? 0 : parameters.at(0).As<int>();
  ShowGraphics();
}

void ZRGizmetChargerRenderer::ShowGraphics() {
  // A count outside the list, zero included, leaves the sprite as it was. With 2 layers entry 1 is
  // shown, and further down spark pairs 0 and 1 are on while pair 2 is off.
  if (spriteRenderer && layers >= 1 && layers <= std::ssize(texLayerGraphics))
    spriteRenderer->sprite = texLayerGraphics[layers - 1];
  if (!hasAppearanceFinished) return;
  for (int i = 0; i < std::ssize(particleLayers); ++i) {
    for (const auto& part : {particleLayers[i].particleLeft, particleLayers[i].particleRight})
      if (part) part->SetActive(i < layers);
  }
}

void ZRGizmetChargerRenderer::HitBlocker() {
  layers = std::max(0, layers - 1);
  if (layers > 0) ShowGraphics();
}

void ZRGizmetChargerRenderer::RegenBlocker() {
  ++layers;
  ShowGraphics();
}

void ZRGizmetChargerRenderer::SilentChangeOfLayers(int count) {
  layers = count;
  ShowGraphics();
}

void ZRGizmetChargerRenderer::ExecuteAppearEffect() {
  if (spriteRenderer) {
    // The fade ends after the flag below is set, so this ShowGraphics gets past the flag test and
    // sets the sparks.
    tween::Fade(spriteRenderer, 1.f, appearTime).OnComplete(this, [this] { ShowGraphics(); });
  }
  hasAppearanceFinished = true;
}

}  // namespace quillmoor
