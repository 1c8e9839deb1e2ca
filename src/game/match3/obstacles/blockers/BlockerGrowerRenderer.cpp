/*
 * Keeps its own layer count and shows the sprite that belongs to it. Init, regrowth and silent
 * changes pick the sprite again, while the hit that takes the last layer launches the destroy
 * particles and leaves the picture alone.
 */
#include "game/match3/obstacles/blockers/BlockerGrowerRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlockerGrowerRenderer) { ENGINE_FIELDS(texLayerGraphics); }

void BlockerGrowerRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  _growerLayers = parameters.empty() ? 0 : parameters.at(0).As<int>();
  SetGraphicToShow();
}

void BlockerGrowerRenderer::HitBlocker() {
  --_growerLayers;
  if (_growerLayers < 1) return LaunchParticle(destroyParticlesPrefab);
  SetGraphicToShow();
  LaunchParticle(hitParticlesPrefab);
}

void BlockerGrowerRenderer::RegenBlocker() {
  ++_growerLayers;
  SetGraphicToShow();
}

void BlockerGrowerRenderer::SilentChangeOfLayers(int layers) {
  _growerLayers = layers;
  SetGraphicToShow();
}

void BlockerGrowerRenderer::SetGraphicToShow() {
  // With three entries, counts 1 to 3 use indexes 0 to 2; any other count keeps the current
  // sprite.
  if (!spriteRenderer || _growerLayers < 1 || _growerLayers > std::ssize(texLayerGraphics)) return;
  spriteRenderer->sprite = texLayerGraphics[_growerLayers - 1];
}

}  // namespace quillmoor
