/*
 * Picks the moss sprite by the spawn data of its owner tile, then grows and fades it in together.
 */
#include "game/match3/obstacles/moss/MossBlockerRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/obstacles/moss/MossTile.h"

namespace quillmoor {

namespace {

constexpr float INTRO_ANIMATION_SCALE_TIME = 0.35f;
constexpr float INTRO_ANIMATION_FADE_TIME = 0.28f;
constexpr float MOSS_FINAL_SCALE = 1.16f;

}  // namespace

ENGINE_DESCRIBE(MossBlockerRenderer) { ENGINE_FIELDS(_mossSprites); }

void MossBlockerRenderer::Start() {
  Base::Start();
  const auto moss = ownerTile.As<MossTile>();
  // Stays -1 for an owner without spawn data, which keeps the sprite already set.
  const int kind = moss && moss->hasSpawnData ? moss->spawnData.toSpawnType : -1;
  if (kind >= 0 && kind < std::ssize(_mossSprites)) spriteRenderer->sprite = _mossSprites[kind];
  // Must be clear before the fade, or there would be nothing to fade in.
  spriteRenderer->color.a = 0;
  // OutBack overshoots before settling at 1.16; the fade is over 0.07 seconds earlier.
  tween::Scale(transform, MOSS_FINAL_SCALE, INTRO_ANIMATION_SCALE_TIME).SetEase(Ease::OutBack);
  tween::Fade(spriteRenderer, 1, INTRO_ANIMATION_FADE_TIME).SetEase(Ease::OutQuad);
}

}  // namespace quillmoor
