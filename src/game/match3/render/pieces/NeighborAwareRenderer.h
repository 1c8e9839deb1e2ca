#pragma once

#include "game/match3/render/pieces/PieceRenderer.h"

namespace quillmoor {

/// Draws a cell as part of a larger shape, by which of its eight neighbours belong to the shape.
class NeighborAwareRenderer : public PieceRenderer {
  ENGINE_TYPE(NeighborAwareRenderer, PieceRenderer)

 public:
  Event<> OnRendererUpdated;

  bool ignoreDiagonals = false;
  bool ignoreOrphanedDiagonals = false;  ///< Those that touch the shape only at a corner.
  bool rendererIsShowing = false;

  /// Draws for the first time as soon as the cell is placed and `rendererIsShowing` is set.
  void InitComponent() override;
  virtual Ref<Match3BoardPiece> boardPiece() const = 0;
  virtual void UpdateRenderer();

  /// Whether a cell is no part of the shape.
  virtual bool IsEmpty(Ref<Match3BoardPiece> piece) { return !piece; }
  /// The same of the neighbour in a direction on the screen.
  bool IsEmptyTowards(LinkType direction);

 protected:
  void UpdateRendererIfShowing();

 private:
  Routine DrawWhenReady();
};

}  // namespace quillmoor
