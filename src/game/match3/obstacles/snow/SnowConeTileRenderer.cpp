/*
 * Swaps a snow cone's starting sprite for a coloured one and launches the burst that goes with the
 * colour. Init turns the serialized list into maps keyed by colour code, and the hit and destroy
 * calls look colours up there, so Init has to run before them. A hit ends by telling the tile that
 * its colour change is complete, either at once or when the fade-in is done.
 */
#include "game/match3/obstacles/snow/SnowConeTileRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/obstacles/snow/SnowConeTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(SnowConeColorEffectSerialization) {
  ENGINE_FIELDS(_colorType, _snowConeColorImage, _colorBurstEffect, _finalColorBurstEffect);
}

ENGINE_DESCRIBE(SnowConeTileRenderer) {
  ENGINE_FIELDS(_snowConeColorEffectSerialization, _startingSpriteRenderer, _finalSpriteRenderer,
                _snowConeSpriteFadeTime);
}

void SnowConeTileRenderer::Reset() {
  if (spriteRenderer && _startingSpriteRenderer) spriteRenderer = _startingSpriteRenderer;
}

void SnowConeTileRenderer::Start() {
  // Not the base's first update: the owner is simply the tile above.
  ownerTile = GetComponentInParent<AbstractTile>(Inactive::Include);
}

void SnowConeTileRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  // A colour listed twice keeps its last record, since each assignment overwrites the one before.
  for (const auto& record : _snowConeColorEffectSerialization) {
    _sprites[record._colorType] = record._snowConeColorImage;
    _bursts[record._colorType] = record._colorBurstEffect;
    _finalBursts[record._colorType] = record._finalColorBurstEffect;
  }
  if (_finalSpriteRenderer) tween::Fade(_finalSpriteRenderer, 0, _snowConeSpriteFadeTime);
}

void SnowConeTileRenderer::SnowConeHitByNewColor(int colorCode, Ref<SnowConeTile> tile) {
  if (const auto burst = _bursts.find(colorCode); burst != _bursts.end())
    LaunchParticle(burst->second, true);
  const auto sprite = _sprites.find(colorCode);
  // A colour without a sprite still ends its change, or the cone could never melt.
  if (sprite == _sprites.end() || !sprite->second || !_finalSpriteRenderer) {
    if (tile) tile->SnowConeChangingColorsComplete();
    return;
  }
  // The closure holds its own copy of the reference, and the renderer is switched off only once
  // its fade to 0 has ended.
  if (_startingSpriteRenderer) {
    tween::Fade(_startingSpriteRenderer, 0, _snowConeSpriteFadeTime)
        .OnComplete(_startingSpriteRenderer,
                    [renderer = _startingSpriteRenderer] { renderer->SetEnabled(false); });
  }
  _finalSpriteRenderer->sprite = sprite->second;
  _finalSpriteRenderer->SetEnabled(true);
  // The tile hears of the change only when this fade ends, after _snowConeSpriteFadeTime. It may
  // be gone by then, hence the test.
  tween::Fade(_finalSpriteRenderer, 1, _snowConeSpriteFadeTime).OnComplete(this, [tile] {
    if (tile) tile->SnowConeChangingColorsComplete();
  });
}

void SnowConeTileRenderer::SnowConeDestroy(int colorCode) {
  const auto burst = _bursts.find(colorCode);
  if (burst != _bursts.end() && burst->second) LaunchParticle(burst->second);
}

}  // namespace quillmoor
