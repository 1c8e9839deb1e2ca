/*
 * Shows how far a frost crystal has been broken, with one sprite per layer, particles for each hit
 * and a glow near the end. Init and HitBlocker both go through SilentChangeOfLayers, which keeps
 * the layer number, the sprite and the glow in step.
 */
#include "game/match3/obstacles/frost/FrostCrystalRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/obstacles/frost/FrostCrystalTile.h"

namespace quillmoor {

namespace {

constexpr int FROST_CRYSTAL_FIRST_HIT = 1;
constexpr int FROST_CRYSTAL_SECOND_HIT = 2;

}  // namespace

ENGINE_DESCRIBE(FrostCrystalRenderer) {
  ENGINE_FIELDS(_layerSprites, _frostCrystalBaseGlowSpriteRenderer, _frostCrystalBaseGlowFadeTime,
                _firstTimeFrostCrystalHitPrefab, _secondTimeFrostCrystalHitPrefab,
                _lastTimeFrostCrystalHitPrefab);
}

void FrostCrystalRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  // The tile learns its last layer from the number of sprites: four sprites give 3.
  parameters.at(1).As<Ref<FrostCrystalTile>>()->frostCrystalLastLayerCount =
      static_cast<int>(_layerSprites.size()) - 1;
  SilentChangeOfLayers(_layers);
}

Ref<SceneObject> FrostCrystalRenderer::HitParticles() const {
  if (_layers == FROST_CRYSTAL_FIRST_HIT) return _firstTimeFrostCrystalHitPrefab;
  if (_layers == FROST_CRYSTAL_SECOND_HIT) return _secondTimeFrostCrystalHitPrefab;
  return _lastTimeFrostCrystalHitPrefab;
}

void FrostCrystalRenderer::HitBlocker() {
  // The particles depend on the layer before the hit, so they are launched before the number goes
  // up.
  LaunchParticle(HitParticles());
  SilentChangeOfLayers(_layers + 1);
}

void FrostCrystalRenderer::SilentChangeOfLayers(int layers) {
  _layers = layers;
  // The number is stored even when it is out of range, and the sprite then stays as it was. With
  // four sprites, layers 1 to 3 show sprites 0 to 2, and the glow fades in at layer 2.
  if (_layers < 1 || _layers >= std::ssize(_layerSprites)) return;
  spriteRenderer->sprite = _layerSprites[_layers - 1];
  // It glows while one more hit would burst it.
  if (_layers == std::ssize(_layerSprites) - 2 && _frostCrystalBaseGlowSpriteRenderer) {
    tween::Fade(_frostCrystalBaseGlowSpriteRenderer, 1, _frostCrystalBaseGlowFadeTime);
  }
}

}  // namespace quillmoor
