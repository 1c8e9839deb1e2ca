#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// Draws one wall on a seam, of strength 1 or 2. A hit on a strong wall hides it a moment and
/// brings it back weaker; a broken wall hands a flying copy of itself to the goals.
class WallPieceBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(WallPieceBlockerRenderer, AbstractBlockerRenderer)

 public:
  void SetWallPieceLayers(int strength);
  void SetSpriteSortingOrder();
  int GetWallLayerCount() const { return _wallPieceLayers; }
  void HitWallEffect();
  void WallDestroyEffect(Ref<SceneObject> wall, Ref<SceneObject> destroyTilePrefab, int direction);

 protected:
  void Start() override;

 private:
  Routine ShowAgainAfterHit();
  void ShowStrength();

  int _wallPieceLayers = 1;
  std::vector<Shared<Sprite>> _wallLayerSprites;
  float _introAnimationScaleTime = 0.35f;
  float _introAnimationFadetime = 0.28f;
  float _wallPieceFinalScale = 0.4f;
  float _wallHitDelaySpeed = 0.6f;
  float _wallDestroyExpansionTime = 2;
  int _wallLayerTwoSortingOrder = 101;
  int _wallLayerOneSortingOrder = 100;
};

}  // namespace quillmoor
