/*
 * Fades the sprite of a break effect and tints particles by the colour being destroyed. Both
 * tinters work once, in Start, and take that colour from the DestroyEffect at or above them, so it
 * must be set by then. One looks it up in the shared colour table, the other in its own list.
 */
#include "game/match3/render/tiles/effects/EffectTints.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/tiles/ColorsAsset.h"

namespace quillmoor {
namespace {

/// The colour that the destroy effect on this object or above it destroys.
std::optional<int> DestroyColorAbove(Ref<SceneNode> node) {
  const auto effect = node->GetComponentInParent<DestroyEffect>(Inactive::Include);
  return effect ? std::optional(effect->destroyColor) : std::nullopt;
}

}  // namespace

ENGINE_DESCRIBE(HoloTileBreakEffectController) { ENGINE_FIELDS(timeForSpriteToFade, spriteToFade); }
ENGINE_DESCRIBE(ZRParticlesColorChanger) { ENGINE_FIELDS(colorKey); }
ENGINE_DESCRIBE(ZRSpecificParticlesColorChanger) {
  ENGINE_FIELDS(particles, colors, brotherTinter, effectColor);
}

void HoloTileBreakEffectController::Awake() {
  // A sprite that was assigned beforehand wins over the first one found below.
  if (!spriteToFade) spriteToFade = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
}

void HoloTileBreakEffectController::Start() {
  if (spriteToFade) tween::Fade(spriteToFade, 0, timeForSpriteToFade);
}

void ZRParticlesColorChanger::Start() {
  const auto color = DestroyColorAbove(this);
  if (!color) return;
  effectColor = *color;
  particles = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
  const auto table = ColorsAsset::Current();
  // The colour is a zero-based index here, so the particles keep their own colour when it falls
  // outside the table.
  if (!table || effectColor < 0 || effectColor >= std::ssize(table->colors)) return;
  colorToSet = table->GetColorType(effectColor).GetColor(colorKey);
  for (const auto& system : particles) {
    if (system) system->color = colorToSet;
  }
}

void ZRSpecificParticlesColorChanger::Start() {
  if (brotherTinter) {
    // The brother's Start has to run before this one, or its starting value is copied.
    effectColor = brotherTinter->effectColor;
  } else if (const auto color = DestroyColorAbove(this)) {
    effectColor = *color;
  }
  // Colours count from 1 here: with three entries, 1 to 3 pick entries 0 to 2, and 4 tints
  // nothing.
  if (effectColor == -1 || effectColor == 0 || effectColor > std::ssize(colors)) return;
  for (const auto& system : particles) {
    if (system) system->color = colors[effectColor - 1];
  }
}

}  // namespace quillmoor
