/*
 * Waits until a cell is placed and allowed to show, then draws it, and answers for subclasses
 * whether the shape goes on in a given direction.
 */
#include "game/match3/render/pieces/NeighborAwareRenderer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"

namespace quillmoor {

ENGINE_DESCRIBE(NeighborAwareRenderer) { ENGINE_FIELDS(ignoreDiagonals, ignoreOrphanedDiagonals); }

void NeighborAwareRenderer::InitComponent() { StartRoutineFor(this, DrawWhenReady()); }

Routine NeighborAwareRenderer::DrawWhenReady() {
  while (!rendererIsShowing || !boardPiece() || boardPiece()->BoardPosition == BoardCoord::None()) {
    co_await NextFrame();
  }
  UpdateRenderer();
}

void NeighborAwareRenderer::UpdateRenderer() {
  if (boardPiece()) OnRendererUpdated();
}

void NeighborAwareRenderer::UpdateRendererIfShowing() {
  if (rendererIsShowing) UpdateRenderer();
}

// Even slots are sides and odd ones diagonals, in a ring. An orphaned diagonal is one whose two
// adjoining sides are both empty: slot 7 looks at 6 and, wrapping round, 0. Sides never recurse
// further.
bool NeighborAwareRenderer::IsEmptyTowards(LinkType direction) {
  const int slot = static_cast<int>(direction);
  const bool isDiagonal = slot % 2 == 1;
  if ((isDiagonal && ignoreDiagonals) || IsEmpty(boardPiece()->neighbors[slot])) return true;
  return isDiagonal && ignoreOrphanedDiagonals && IsEmptyTowards(static_cast<LinkType>(slot - 1)) &&
         IsEmptyTowards(static_cast<LinkType>((slot + 1) % 8));
}

}  // namespace quillmoor
