/*
 * Shows a troll crystal's progress, one facet for each colour. Init sorts the serialized rows into
 * maps keyed by colour number, and the hit, toggle and fade methods work from those maps, so it
 * has to run first. A hit plays the colour's burst, punches its images and fades in the white one;
 * the end of that fade is what prompts the crystal to check whether it is complete.
 */
#include "game/match3/obstacles/trollcrystal/TrollCrystalRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrollCrystalColorEffectSerialization) {
  ENGINE_FIELDS(_colorType, _colorBurstEffect, _crystalWhiteImage, _crystalColorImage,
                _crystalIdleEffect);
}

ENGINE_DESCRIBE(TrollCrystalRenderer) {
  ENGINE_FIELDS(_idleWhiteUnderGlowEffectPrefab, _idleBottomWhiteEffectPrefab,
                _preDestroyTrollCrystalSprite, _preDestroyAnimation, _preDestroyCrystalType,
                _spriteRenderers, _spriteRendererFadeAmount, _spriteRendererFadeTime,
                _scalePopOutDelay, _scalePopOutSize, _scalePopOutTime, _whiteCrystalFadeInSpeed,
                _trollCrystalColorEffectSerialization);
  ENGINE_METHODS(OnFinalHitAnimationComplete);
}

void TrollCrystalRenderer::Init(const TrollCrystalConfiguration& trollCrystalConfiguration,
                                Ref<TrollCrystal> trollCrystal) {
  _trollCrystalConfiguration = trollCrystalConfiguration;
  _trollCrystal = trollCrystal;
  _trollCrystalPopOutVector = {_scalePopOutSize, _scalePopOutSize, 0};
  // Hits still to go: with hitsToSpawn 4 and startingHits 1 the count starts at 3.
  _trollCrystalCurrentHits =
      trollCrystalConfiguration.hitsToSpawn - trollCrystalConfiguration.startingHits;
  // Two rows with the same colour share one key, so the later row replaces the earlier one.
  for (const auto& row : _trollCrystalColorEffectSerialization) {
    _bursts[row._colorType] = row._colorBurstEffect;
    _whiteImages[row._colorType] = row._crystalWhiteImage;
    _colorImages[row._colorType] = row._crystalColorImage;
    _idleEffects[row._colorType] = row._crystalIdleEffect;
    // The white image has to start clear, or the fade to 1 on a hit would show no change.
    if (row._crystalWhiteImage) row._crystalWhiteImage->color.a = 0;
  }
}

void TrollCrystalRenderer::SetUpIdleTrollCrystalEffects() {
  if (_idleWhiteUnderGlowEffectPrefab) _idleWhiteUnderGlowEffectPrefab->Play();
  if (_idleBottomWhiteEffectPrefab) _idleBottomWhiteEffectPrefab->Play();
}

void TrollCrystalRenderer::TrollCrystalHitRenderer(int, int tileColorType, Color tileColor) {
  if (const auto glow = _idleBottomWhiteEffectPrefab) {
    glow->Tint(tileColor.WithAlpha(1));
    // _whiteCrystalFadeInSpeed is a time in seconds, not a rate: a larger value holds the tint
    // longer and slows the fade below.
    tween::DelayedCall(glow, _whiteCrystalFadeInSpeed, [glow] {
      glow->Tint({255, 255, 255, 1});
    }).Unscaled();
  }
  // Indexing with a colour that has no row adds an empty reference, so the null tests here and
  // below cover unknown colours too.
  if (const auto burst = _bursts[tileColorType]) burst->Play();
  const auto white = _whiteImages[tileColorType];
  const auto colored = _colorImages[tileColorType];
  tween::DelayedCall(this, _scalePopOutDelay, [this, white, colored] {
    Punch(colored);
    Punch(white);
  }).Unscaled();
  // The report to the crystal hangs on the white image's fade. A colour without that image stops
  // here, and its idle effect keeps running.
  if (!white) return;
  const auto idle = _idleEffects[tileColorType];
  tween::Fade(white, 1, _whiteCrystalFadeInSpeed).OnComplete(this, [this, idle] {
    if (idle) idle->sceneObject->SetActive(false);
    if (_trollCrystal) _trollCrystal->CheckIfAllCrystalsCollected();
  });
}

void TrollCrystalRenderer::Punch(Ref<SpriteRenderer> image) {
  if (image) tween::PunchScale(image, _trollCrystalPopOutVector, _scalePopOutTime, 0, 1);
}

// Counts down and wraps: with hitsToSpawn 4 it goes 3, 2, 1 and then back to 4 instead of 0.
void TrollCrystalRenderer::TrollCrystalHit(int) {
  if (--_trollCrystalCurrentHits < 1)
    _trollCrystalCurrentHits = _trollCrystalConfiguration.hitsToSpawn;
}

// The two directions differ: false also hides the colour facets, while true brings back only
// _spriteRenderers, so facets once hidden here stay hidden.
void TrollCrystalRenderer::ToggleAllTrollCrystalSpriteRenderers(bool toggle) {
  if (!toggle) {
    for (const auto& [color, image] : _whiteImages) {
      if (image) image->SetEnabled(false);
    }
    for (const auto& [color, image] : _colorImages) {
      if (image) image->SetEnabled(false);
    }
  }
  for (const auto& sprite : _spriteRenderers) {
    if (sprite) sprite->SetEnabled(toggle);
  }
}

// Fades towards _spriteRendererFadeAmount, which is 0 by default and so clears the images, but
// leaves the renderers enabled.
void TrollCrystalRenderer::FadeAllSpriteRenderers() {
  const auto fade = [this](Ref<SpriteRenderer> image) {
    if (image) tween::Fade(image, _spriteRendererFadeAmount, _spriteRendererFadeTime);
  };
  for (const auto& [color, image] : _whiteImages) fade(image);
  for (const auto& [color, image] : _colorImages) fade(image);
  for (const auto& sprite : _spriteRenderers) fade(sprite);
}

}  // namespace quillmoor
