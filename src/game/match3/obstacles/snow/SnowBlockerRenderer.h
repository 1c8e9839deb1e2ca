#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

class SnowTile;

/// Draws a drift by its depth; the last layer lets the hidden tile show through.
class SnowBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(SnowBlockerRenderer, AbstractBlockerRenderer)

 public:
  void Init(const ValueList& parameters) override;
  void HitBlocker() override;
  void SilentChangeOfLayers(int layers) override;

 private:
  using Sprites = std::vector<Shared<Sprite>>;

  void SetLayerSprite();
  Shared<Sprite> HiddenTileSprite() const;

  Sprites _defaultSprites;      ///< By layers left, from 1.
  Sprites _normalTileSprites;   ///< By colour.
  Sprites _triggerTileSprites;  ///< Bomb, colour bomb, crystal bomb, row, column.
  Sprites _brokenTileSprites;   ///< By colour.
  Shared<Sprite> _cherryTileSprite;
  Ref<SnowTile> _snowTile;
};

}  // namespace quillmoor
