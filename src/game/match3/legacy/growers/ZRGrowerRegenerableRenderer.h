#pragma once

#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

/// The layered look of a regrowing grower.
class ZRGrowerRegenerableRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(ZRGrowerRegenerableRenderer, TileSpriteRenderer)

 public:
  /// Shows the picture of the tile's present layers.
  void SetGraphicToShow() { NotBuiltYet("legacy"); }
};

}  // namespace quillmoor
