/*
 * Sets up a wall tile with its wall children hidden, and gives the piece that flies off a broken
 * wall the sprite and final rotation for its side.
 */
#include "game/match3/obstacles/walls/WallPieceTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(WallPieceTile) {
  ENGINE_FIELDS(spriteRenderer, wallPiecesTileChildren, _verticalWallSprite, _horizontalWallSprite,
                _verticalWallDestroyRotationAmount, _horizontalWallDestroyRotationAmount);
}

void WallPieceTile::InitComponent() {
  hasSpawnData = false;
  Base::InitComponent();
  tileColor = -1;
  for (const auto& wall : wallPiecesTileChildren) {
    if (wall) wall->SetActive(false);
  }
}

// Only Top and Left are handled: Top takes the horizontal sprite and, by default, 270, Left the
// vertical one and 180. Another side, or a missing sprite, leaves both sprite and rotation as they
// were.
void WallPieceTile::SetProperWallDestroySprite(WallPieces wallDirection) {
  const bool isTop = wallDirection == WallPieces::Top;
  const Shared<Sprite>& sprite = isTop ? _horizontalWallSprite : _verticalWallSprite;
  if ((!isTop && wallDirection != WallPieces::Left) || !sprite) return;
  if (spriteRenderer) {
    spriteRenderer->sprite = sprite;
    spriteRenderer->SetEnabled(true);
  }
  FinalDestroyRotation =
      isTop ? _horizontalWallDestroyRotationAmount : _verticalWallDestroyRotationAmount;
}

}  // namespace quillmoor
