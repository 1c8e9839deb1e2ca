/*
 * Draws a wall at its current strength and plays its intro, hit and break effects. The layer count
 * picks both sprite and sorting order. A hit lowers it at once, but the new look appears only
 * after a delay. A break hides the wall and, after the same delay, makes a copy whose
 * WallPieceTile is dressed for the wall's side and handed to the turn director.
 */
#include "game/match3/obstacles/walls/WallPieceBlockerRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/obstacles/walls/WallPieceTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(WallPieceBlockerRenderer) {
  ENGINE_FIELDS(_wallLayerSprites, _introAnimationScaleTime, _introAnimationFadetime,
                _wallPieceFinalScale, _wallHitDelaySpeed, _wallDestroyExpansionTime,
                _wallLayerTwoSortingOrder, _wallLayerOneSortingOrder);
}

// The wall starts clear, then fades in while it scales to its final size; the two tweens run side
// by side with their own times.
void WallPieceBlockerRenderer::Start() {
  Base::Start();
  if (!spriteRenderer) return;
  SetSpriteSortingOrder();
  spriteRenderer->color.a = 0;
  tween::Scale(transform, _wallPieceFinalScale, _introAnimationScaleTime).SetEase(Ease::OutBack);
  tween::Fade(spriteRenderer, 1, _introAnimationFadetime).SetEase(Ease::OutQuad);
}

void WallPieceBlockerRenderer::SetWallPieceLayers(int strength) {
  _wallPieceLayers = strength;
  ShowStrength();
}

// Strength 1 shows sprite 0 and strength 2 shows sprite 1. A strength outside the list, such as 0,
// keeps the sprite already set.
void WallPieceBlockerRenderer::ShowStrength() {
  const int index = _wallPieceLayers - 1;
  if (spriteRenderer && index >= 0 && index < std::ssize(_wallLayerSprites))
    spriteRenderer->sprite = _wallLayerSprites[index];
  SetSpriteSortingOrder();
}

// Only strength 2 takes the layer two order, 101 by default against 100, so this must run again
// whenever the strength changes.
void WallPieceBlockerRenderer::SetSpriteSortingOrder() {
  if (spriteRenderer) {
    spriteRenderer->sortingOrder =
        _wallPieceLayers == 2 ? _wallLayerTwoSortingOrder : _wallLayerOneSortingOrder;
  }
}

void WallPieceBlockerRenderer::HitWallEffect() {
  DoLoseLayerEffect();
  // The count drops before the delay, so GetWallLayerCount already gives the new strength while
  // the sprite is hidden.
  --_wallPieceLayers;
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  StartRoutine(ShowAgainAfterHit());
}

Routine WallPieceBlockerRenderer::ShowAgainAfterHit() {
  co_await Seconds(_wallHitDelaySpeed);
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  ShowStrength();
}

void WallPieceBlockerRenderer::WallDestroyEffect(Ref<SceneObject> wall,
                                                 Ref<SceneObject> destroyTilePrefab,
                                                 int direction) {
  // Without particles a wall still goes and still counts.
  if (destroyParticlesPrefab) {
    const auto burst = Instantiate(destroyParticlesPrefab, transform->Position(), kNoRotation,
                                   Match3Manager::Instance()->fxPool);
    if (const auto particles = burst->GetComponent<ParticleSystem>()) {
      // The burst outlives its particles by a factor: a duration of 1.5 with the default 2 removes
      // it after 3 seconds.
      Destroy(burst, particles->duration * _wallDestroyExpansionTime);
      particles->Play();
    }
  }
  const Vec3 position = wall ? wall->transform->Position() : transform->Position();
  const Quat rotation = wall ? wall->transform->Rotation() : transform->Rotation();
  if (wall) wall->SetActive(false);
  if (!destroyTilePrefab) return;
  // Copied into locals so that the delayed call captures values and not this renderer, which it
  // then does not need to outlive.
  const float grow = _introAnimationScaleTime, scale = _wallPieceFinalScale;
  // The level, not the wall, makes the copy: the wall's object is inactive by then.
  CallAfter(Match3Manager::Instance(), Seconds(_wallHitDelaySpeed),
            [destroyTilePrefab, position, rotation, grow, scale, direction] {
              const auto copy = Instantiate(destroyTilePrefab, position, rotation,
                                            Match3Manager::Instance()->fxPool);
              tween::Scale(copy, scale, grow).SetEase(Ease::OutBack);
              const auto tile = copy->GetComponent<WallPieceTile>();
              // A copy without a WallPieceTile still grows into view but is not handed to the turn
              // director.
              if (!tile) return;
              // Sprite and rotation are set before the handover, so the director receives a tile
              // that is already dressed.
              tile->SetProperWallDestroySprite(static_cast<WallPieces>(direction));
              Match3Manager::Instance()->match3TurnDirector->NewDestroyTile(tile);
            });
}

}  // namespace quillmoor
