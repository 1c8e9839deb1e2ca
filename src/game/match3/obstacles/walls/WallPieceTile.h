#pragma once

#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// Carries the four walls of a cell, and is the piece that flies off when one breaks.
class WallPieceTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(WallPieceTile, MatchAwareBlockerTile)

 public:
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Ref<SceneObject>> wallPiecesTileChildren;  ///< Left, Top, Right, Bottom.

  void InitComponent() override;
  void SetProperWallDestroySprite(WallPieces wallDirection);

 private:
  Shared<Sprite> _verticalWallSprite;
  Shared<Sprite> _horizontalWallSprite;
  float _verticalWallDestroyRotationAmount = 180;
  float _horizontalWallDestroyRotationAmount = 270;
};

}  // namespace quillmoor
