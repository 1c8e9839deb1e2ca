#pragma once

#include "game/match3/render/pieces/PieceRenderer.h"

namespace quillmoor {

/// Draws the layers a cell has left.
class LayeredBoardPieceRenderer : public PieceSpriteRenderer {
  ENGINE_TYPE(LayeredBoardPieceRenderer, PieceSpriteRenderer)

 public:
  float winCollectDelay = 0;  ///< Seconds before a cleared layer flies to its goal.
  Ref<SceneObject> arriveAtHUDEffect;

  virtual void SetLayer(int layer, bool showEffect) { NotBuiltYet("obstacles"); }
  virtual void DisableAllLayers() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
