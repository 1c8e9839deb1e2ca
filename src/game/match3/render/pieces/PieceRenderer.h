#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The component on an object that draws part of a cell.
class PieceRenderer : public Component {
  ENGINE_TYPE(PieceRenderer, Component)

 public:
  virtual void InitComponent() = 0;
  virtual void SetRendererSortingOrder(BoardCoord coord) {}

  static int GetSortingLayerBasedOnBoardPosition(BoardCoord coord) {
    return coord.row * 10 + coord.col;
  }
};

/// A cell drawn as one sprite, in front of the cells above and to its left.
class PieceSpriteRenderer : public PieceRenderer {
  ENGINE_TYPE(PieceSpriteRenderer, PieceRenderer)

 public:
  Ref<SpriteRenderer> spriteRenderer;

  void InitComponent() override;
  void SetRendererSortingOrder(BoardCoord coord) override;
};

}  // namespace quillmoor
