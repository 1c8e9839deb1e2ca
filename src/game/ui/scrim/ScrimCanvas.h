#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The dark layer itself, with holes over chosen board cells.
class ScrimCanvas : public Component {
  ENGINE_TYPE(ScrimCanvas, Component)

 public:
  /// Canvas units from the screen's centre, as last measured: the lower left corner of cell 0,0.
  float cellOffsetX = 0, cellOffsetY = 0, cellSize = 0;

  Ref<Canvas> canvas() const { return _canvas; }
  void ShowScrim();
  void HideScrim();
  void SetScrimAlpha(float alpha);
  /// Cuts the cells open, beside those cut before.
  void ScrimBoardCells(const std::vector<BoardCoord>& cells);
  void ClearScrimmedBoardCells();
  bool IsTileCurrentlyScrimmed(BoardCoord coord) const;
  /// Whether a point, in canvas units from the screen's centre, lies over a cell cut open.
  bool IsOverOpenCell(Vec2 point) const;
  float startingAlpha() const { return _startingAlpha; }
  Ref<Image> scrimImage() const { return _scrimImage; }

 protected:
  void Awake() override;

 private:
  static constexpr int kMostCells = 100;  ///< The size of the shader's cell list.

  void CalculateOffsetAndSize();

  Ref<Canvas> _canvas;
  Ref<Image> _scrimImage;
  float _startingAlpha = 1;
  std::vector<Vec4> _cells;  ///< (column, row, 0, 0)
};

}  // namespace quillmoor
