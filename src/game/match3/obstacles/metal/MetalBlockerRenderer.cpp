/*
 * Draws layers as separate stacked objects and switches them on or off to match the layer count.
 * Awake gathers their sprite renderers, Init then dresses them from randomly picked sets, and
 * later hits, regrowth or silent changes go back through SetGraphicToShow. The shaking variant
 * counts down by itself and adds particles and a shake.
 */
#include "game/match3/obstacles/metal/MetalBlockerRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(MultipleLayerSprites) { ENGINE_FIELDS(layerSprites); }
ENGINE_DESCRIBE(MetalBlockerRenderer) { ENGINE_FIELDS(texLayerGraphics, multipleLayerSprites); }
ENGINE_DESCRIBE(ShakingBlockerRenderer) {
  ENGINE_FIELDS(_shakeAmount, _shakeVibrato, _shakeDuration, _shakeRandomness);
}

void MetalBlockerRenderer::Awake() {
  Base::Awake();
  for (const auto& layer : texLayerGraphics) {
    const auto sprite = layer->GetComponent<SpriteRenderer>();
    // Objects without a sprite renderer are left out, so later indices count the gathered
    // renderers, not the objects.
    if (!sprite) continue;
    allRelevantSpriteRenderers.push_back(sprite);
    if (hasAppearEffect) sprite->color.a = 0;
  }
}

void MetalBlockerRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  MixSpriteOptions();
  SetGraphicToShow();
}

void MetalBlockerRenderer::MixSpriteOptions() {
  if (multipleLayerSprites.empty()) return;
  const int sets = static_cast<int>(multipleLayerSprites.size());
  for (size_t i = 0; i < allRelevantSpriteRenderers.size(); ++i) {
    // The set is drawn anew for each layer, so one stack can mix sets; a set too short for this
    // layer leaves its sprite alone.
    const auto& sprites = multipleLayerSprites[Random::Cosmetic().Range(0, sets)].layerSprites;
    if (i < sprites.size()) allRelevantSpriteRenderers[i]->sprite = sprites[i];
  }
}

void MetalBlockerRenderer::ExecuteAppearEffect() {
  for (const auto& sprite : allRelevantSpriteRenderers) tween::Fade(sprite, 1, appearTime);
}

void MetalBlockerRenderer::SilentChangeOfLayers(int layers) {
  _layers = layers;
  SetGraphicToShow();
}

void MetalBlockerRenderer::DoLoseLayerEffect() {
  Base::DoLoseLayerEffect();
  SetGraphicToShow();
}

void MetalBlockerRenderer::SetGraphicToShow() {
  // The bottom object stays on even at zero layers; with three layers, indices 0 to 2 show.
  for (int i = 0; i < std::ssize(texLayerGraphics); ++i)
    texLayerGraphics[i]->SetActive(i == 0 || i < _layers);
}

void MetalBlockerRenderer::UpdateSortingOrder() {
  Base::UpdateSortingOrder();
  // With a board order of 10 and three objects, the sprites get 13, 14 and 15, bottom first.
  int order = BoardOrder() + static_cast<int>(texLayerGraphics.size());
  for (const auto& sprite : allRelevantSpriteRenderers) sprite->sortingOrder = order++;
}

void ShakingBlockerRenderer::HitBlocker() {
  --_layers;
  DoLoseLayerEffect();
}

void ShakingBlockerRenderer::DoLoseLayerEffect() {
  LaunchHitParticles();
  if (_layers > 0 && IsActiveAndEnabled()) {
    // A shake may end off centre, so the local position is put back to zero.
    tween::ShakePosition(transform, _shakeDuration, _shakeAmount, _shakeVibrato, _shakeRandomness)
        .OnComplete([this] { transform->SetLocalPosition(kZero); });
  }
  SetGraphicToShow();
}

}  // namespace quillmoor
