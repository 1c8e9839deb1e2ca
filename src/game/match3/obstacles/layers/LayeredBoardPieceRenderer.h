#pragma once

#include "game/match3/render/pieces/PieceRenderer.h"

namespace quillmoor {

/// Draws the layers a cell has left.
class LayeredBoardPieceRenderer : public PieceSpriteRenderer {
  ENGINE_TYPE(LayeredBoardPieceRenderer, PieceSpriteRenderer)

 public:
  virtual void SetLayer(int layer, bool showEffect) { NotBuiltYet("obstacles"); }
  virtual void DisableAllLayers() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
