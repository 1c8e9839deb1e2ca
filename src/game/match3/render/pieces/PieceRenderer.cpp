/*
 * Finds the sprite that draws a cell and orders it by board position: row 2, column 3 gives 23, in
 * front of row 1, column 3 at 13.
 */
#include "game/match3/render/pieces/PieceRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(PieceRenderer) {}
ENGINE_DESCRIBE(PieceSpriteRenderer) { ENGINE_FIELDS(spriteRenderer); }

void PieceSpriteRenderer::InitComponent() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void PieceSpriteRenderer::SetRendererSortingOrder(BoardCoord coord) {
  if (spriteRenderer) spriteRenderer->sortingOrder = GetSortingLayerBasedOnBoardPosition(coord);
}

}  // namespace quillmoor
