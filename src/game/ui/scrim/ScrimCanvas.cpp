/*
 * Dims the screen with one image and tells its shader which board cells to leave open.
 * ScrimBoardCells first measures the board on the screen, then adds the cells to _cells and passes
 * both to the material. The same measurements and list answer IsOverOpenCell, which the shade asks
 * for touches, so the visible holes and the touchable ones come from one source. Measurements are
 * in canvas units from the screen's centre.
 */
#include "game/ui/scrim/ScrimCanvas.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/window/Screen.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/ui/scrim/ScrimShade.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScrimCanvas) { ENGINE_FIELDS(_canvas, _scrimImage); }

void ScrimCanvas::Awake() {
  if (!_scrimImage) return;
  // The shade needs this canvas to ask whether a touch falls into a hole.
  if (const Ref<ScrimShade> shade = _scrimImage.As<ScrimShade>()) shade->SetScrimCanvas(this);
  // Kept because SetScrimAlpha overwrites the colour's alpha, and the full shade must be
  // restorable.
  _startingAlpha = _scrimImage->color.a;
  // Each scrim cuts its own holes.
  _scrimImage->material = Material::Create("Scrim");
  // The whole list starts at column and row -100, well off the board, so that an unused entry
  // marks no cell on it.
  _scrimImage->material->SetVectorArray("_Cells",
                                        std::vector<Vec4>(kMostCells, Vec4(-100, -100, 0, 0)));
  ClearScrimmedBoardCells();
}

void ScrimCanvas::ShowScrim() { sceneObject->SetActive(true); }
void ScrimCanvas::HideScrim() { sceneObject->SetActive(false); }

void ScrimCanvas::SetScrimAlpha(float alpha) {
  if (_scrimImage) _scrimImage->color.a = alpha;
}

void ScrimCanvas::CalculateOffsetAndSize() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const Ref<GameBoard> board = manager->gameBoard();
  // Two neighbours in row 0 give both the origin and the cell size. The match manager and the
  // pieces at 0,0 and 0,1 must exist by now.
  const Vec3 first =
      manager->gameCamera->WorldToScreenPoint(board->Item(0, 0)->transform->Position());
  const Vec3 second =
      manager->gameCamera->WorldToScreenPoint(board->Item(0, 1)->transform->Position());
  const float size = second.x - first.x;
  const Vec2 screen = Screen::Size();
  const float scale = _canvas ? _canvas->ScaleFactor() : 1;
  // Positions are piece centres, so half a cell leads to the corner, and the division turns pixels
  // into canvas units. On a screen 1000 wide at scale 2, with pieces at x 100 and 180, the size is
  // 80, cellOffsetX is (100 - 500 - 40) / 2 = -220 and cellSize is 40.
  cellOffsetX = (first.x - screen.x / 2 - size / 2) / scale;
  cellOffsetY = (first.y - screen.y / 2 - size / 2) / scale;
  cellSize = size / scale;
  const Shared<Material>& material = _scrimImage->material;
  material->SetFloat("_CellOffsetX", cellOffsetX);
  material->SetFloat("_CellOffsetY", cellOffsetY);
  material->SetFloat("_CellSizeX", cellSize);
  material->SetFloat("_CellSizeY", cellSize);
  material->SetFloat("_CanvasScale", scale);
}

void ScrimCanvas::ScrimBoardCells(const std::vector<BoardCoord>& cells) {
  if (!_scrimImage) return;
  // Measured anew at each call, before the cells are turned into positions, as the screen or
  // camera may have changed.
  CalculateOffsetAndSize();
  constexpr float kFar = 3.4028235e38f;
  float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
  for (const BoardCoord cell : cells) {
    _cells.emplace_back(static_cast<float>(cell.col), static_cast<float>(cell.row), 0, 0);
    const float left = cellOffsetX + cellSize * cell.col;
    // Rows count downwards while y grows upwards: with cellOffsetY 200 and cellSize 40, row 3 has
    // its bottom at 80.
    const float bottom = cellOffsetY - cellSize * cell.row;
    minX = std::min(minX, left);
    minY = std::min(minY, bottom);
    maxX = std::max(maxX, left + cellSize);
    maxY = std::max(maxY, bottom + cellSize);
  }
  const Shared<Material>& material = _scrimImage->material;
  // The shader's list holds a hundred; cells beyond those stay dark.
  const std::size_t shown = std::min<std::size_t>(_cells.size(), kMostCells);
  material->SetFloat("_CellCount", static_cast<float>(_cells.size()));
  material->SetVectorArray("_Cells", std::span(_cells).first(shown));
  material->SetFloat("_GlobalMaxX", maxX);
  material->SetFloat("_GlobalMaxY", maxY);
  material->SetFloat("_GlobalMinX", minX);
  material->SetFloat("_GlobalMinY", minY);
}

void ScrimCanvas::ClearScrimmedBoardCells() {
  _cells.clear();
  if (_scrimImage) _scrimImage->material->SetFloat("_CellCount", 0);
}

bool ScrimCanvas::IsOverOpenCell(Vec2 point) const {
  return std::ranges::any_of(_cells, [&](const Vec4& cell) {
    const float left = cellOffsetX + cellSize * cell.x;
    const float bottom = cellOffsetY - cellSize * cell.y;
    // The left and bottom edges belong to the cell and the right and top ones don't, so a point on
    // a shared edge falls into one cell. With offset -220 and size 40, column 2 runs from -140 up
    // to, but not including, -100.
    return point.x >= left && point.x < left + cellSize && point.y >= bottom &&
           point.y < bottom + cellSize;
  });
}

bool ScrimCanvas::IsTileCurrentlyScrimmed(BoardCoord coord) const {
  const Vec4 cell(static_cast<float>(coord.col), static_cast<float>(coord.row), 0, 0);
  // Comparing floats exactly works here because the entries are small whole numbers made by the
  // same conversion.
  return std::ranges::find(_cells, cell) != _cells.end();
}

}  // namespace quillmoor
