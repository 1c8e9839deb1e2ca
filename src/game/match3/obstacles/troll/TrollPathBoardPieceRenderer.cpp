/*
 * Picks the sprite and the turn of one path cell from the grid positions of its neighbours, fades
 * that picture in or out, and breaks the wall between the cell and the one before it.
 * InitComponent has to run first, as it finds the board piece that the position is read from.
 * SetTrollPathNormalPiece also stores the direction back to the previous cell, and
 * DestroyWallsOnTrollPath later relies on it to choose the wall.
 */
#include "game/match3/obstacles/troll/TrollPathBoardPieceRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"

namespace quillmoor {

namespace {

constexpr const char* kTrollPathLayer = "TrollPath";

}  // namespace

ENGINE_DESCRIBE(TrollPathBoardPieceRenderer) {
  ENGINE_FIELDS(trollPathBoardPieceStart, trollPathBoardPieceLinear, trollPathBoardPieceCorner,
                trollPathFadeTime, trollPathBoardPieceSpriteRenderer, precedingTrollPathRotation,
                trollBallStopsOnBoardPiece, currentlyHasTrollPathRendering);
}

// Rows grow downwards, so a smaller row is up: (3, 2) to (2, 2) gives 90. The cells need not be
// adjacent, but the same cell twice or a diagonal pair gives TROLL_PATH_ROTATION_360.
int TrollPathBoardPieceRenderer::Direction(BoardCoord from, BoardCoord to) {
  if (from.row == to.row && to.col > from.col) return TROLL_PATH_ROTATION_0;
  if (from.col == to.col && to.row < from.row) return TROLL_PATH_ROTATION_90;
  if (from.row == to.row && to.col < from.col) return TROLL_PATH_ROTATION_180;
  if (from.col == to.col && to.row > from.row) return TROLL_PATH_ROTATION_270;
  return TROLL_PATH_ROTATION_360;
}

void TrollPathBoardPieceRenderer::InitComponent() {
  Base::InitComponent();
  _piece = GetComponentInParent<Match3BoardPiece>(Inactive::Include);
  if (!trollPathBoardPieceSpriteRenderer) trollPathBoardPieceSpriteRenderer = spriteRenderer;
  if (!_piece) return;
  _piece->SetIfBoardPieceHasTrollPath(true);
  _coord = _piece->BoardPosition;
  if (const auto path = _piece.As<TrollPathBoardPiece>())
    path->SetTrollPathBoardPieceRenderer(this);
}

// The piece's present position wins; the stored one answers when there is no piece.
BoardCoord TrollPathBoardPieceRenderer::trollPathBoardCoord() const {
  return _piece ? _piece->BoardPosition : _coord;
}

void TrollPathBoardPieceRenderer::RefreshCoord() {
  if (_piece) _coord = _piece->BoardPosition;
}

void TrollPathBoardPieceRenderer::Show(Shared<Sprite> sprite, float degrees) {
  const auto shape = trollPathBoardPieceSpriteRenderer;
  if (!shape) return;
  shape->sprite = std::move(sprite);
  shape->SetEnabled(true);
  shape->transform->SetLocalEulerAngles({0, 0, degrees});
}

void TrollPathBoardPieceRenderer::SetTrollPathFirstPiece(int row, int column) {
  RefreshCoord();
  Show(trollPathBoardPieceStart, static_cast<float>(Direction(_coord, {row, column})));
}

void TrollPathBoardPieceRenderer::SetTrollPathNormalPiece(BoardCoord before, BoardCoord after) {
  RefreshCoord();
  precedingTrollPathRotation = Direction(_coord, before);
  // Both neighbours in one row make a horizontal straight. It keeps the rotation the renderer
  // already has, unlike the vertical straight and the corners, which set theirs through Show.
  if (before.row == after.row) {
    if (const auto shape = trollPathBoardPieceSpriteRenderer) {
      shape->sprite = trollPathBoardPieceLinear;
      shape->SetEnabled(true);
    }
    return;
  }
  if (before.col == after.col) return Show(trollPathBoardPieceLinear, 90);
  const int toBefore = precedingTrollPathRotation, toAfter = Direction(_coord, after);
  // A corner looks the same whichever way it is travelled, so the two directions match in either
  // order. For cell (4, 4) with before (4, 3) and after (3, 4), they are 180 and 90, and the
  // corner turns by 90. Up with right matches no line below and keeps 0.
  const auto joins = [&](int one, int other) {
    return (toBefore == one && toAfter == other) || (toBefore == other && toAfter == one);
  };
  float degrees = 0;
  if (joins(TROLL_PATH_ROTATION_90, TROLL_PATH_ROTATION_180)) degrees = 90;
  if (joins(TROLL_PATH_ROTATION_270, TROLL_PATH_ROTATION_180)) degrees = 180;
  if (joins(TROLL_PATH_ROTATION_270, TROLL_PATH_ROTATION_0)) degrees = 270;
  Show(trollPathBoardPieceCorner, degrees);
}

// The sprite is swapped while it is invisible, between a fade out and a fade in, so the whole
// change takes twice trollPathFadeTime. The stop flag is cleared at the very end; while it is set,
// FadeTrollPathBoardPiece leaves the cell alone.
void TrollPathBoardPieceRenderer::FadeInTrollPathFirstPiece(int row, int column) {
  const auto shape = trollPathBoardPieceSpriteRenderer;
  if (!shape) return;
  tween::Fade(shape, 0, trollPathFadeTime).OnComplete(this, [this, shape, row, column] {
    SetTrollPathFirstPiece(row, column);
    tween::Fade(shape, 1, trollPathFadeTime).OnComplete(this, [this] {
      trollBallStopsOnBoardPiece = false;
    });
  });
}

int TrollPathBoardPieceRenderer::GetLastPathPieceDirection(int row, int column) const {
  return Direction(_coord, {row, column});
}

// Gives the direction of travel out of the previous cell in the angles of
// SetTrollBallRollingAnimation, not those of Direction: a previous cell on the left means rolling
// right, 90, where Direction towards it would give 180. Columns are compared first, so they decide
// for a diagonal pair.
int TrollPathBoardPieceRenderer::GetNextTrollPathBoardPieceShape(BoardCoord previous) const {
  if (previous.col < _coord.col) return TROLL_PATH_ROTATION_90;
  if (previous.col > _coord.col) return TROLL_PATH_ROTATION_180;
  if (previous.row < _coord.row) return TROLL_PATH_ROTATION_0;
  if (previous.row > _coord.row) return TROLL_PATH_ROTATION_270;
  return TROLL_PATH_ROTATION_360;
}

// The rendering flag drops as the fade starts, but the piece keeps its layer and its path mark
// until the fade has ended.
void TrollPathBoardPieceRenderer::FadeTrollPathBoardPiece() {
  const auto shape = trollPathBoardPieceSpriteRenderer;
  if (!shape || trollBallStopsOnBoardPiece) return;
  currentlyHasTrollPathRendering = false;
  tween::Fade(shape, 0, trollPathFadeTime).OnComplete(this, [this] {
    if (!_piece) return;
    if (const auto layered = _piece.As<DynamicLayeredBoardPiece>())
      layered->RemoveCompletedLayer(kTrollPathLayer);
    _piece->SetIfBoardPieceHasTrollPath(false);
  });
}

// The stop flag must be cleared before the call, or FadeTrollPathBoardPiece would return at once.
void TrollPathBoardPieceRenderer::CleanUpTrollPathBoardPiece() {
  trollBallStopsOnBoardPiece = false;
  currentlyHasTrollPathRendering = false;
  FadeTrollPathBoardPiece();
}

// Unlike FadeTrollPathBoardPiece, this ignores the stop flag and frees the piece for carpet at
// once, even with no renderer to fade. Running tweens are killed first so that a fade in does not
// compete with this fade out.
void TrollPathBoardPieceRenderer::CompletelyFadeTrollPathBoardPieceSpriteRenderer() {
  trollBallStopsOnBoardPiece = false;
  currentlyHasTrollPathRendering = false;
  if (_piece) {
    _piece->SetIfBoardPieceHasTrollPath(false);
    _piece->SetCanCarpetSpreadToBoardPiece(true);
  }
  const auto shape = trollPathBoardPieceSpriteRenderer;
  if (!shape) return;
  tween::Kill(shape);
  tween::Fade(shape, 0, trollPathFadeTime);
}

// Walls are addressed by the left or top side of a cell, so a right or bottom side belongs to the
// next cell. For a piece at (5, 3), a previous cell on the right means the left wall of (5, 4),
// and one below means the top wall of (6, 3). A renderer with no stored direction breaks nothing.
void TrollPathBoardPieceRenderer::DestroyWallsOnTrollPath(Ref<AbstractBoardPiece> piece) {
  if (precedingTrollPathRotation == TROLL_PATH_ROTATION_360 || !piece) return;
  const auto manager = Match3Manager::Instance();
  const auto board = manager ? manager->ActiveBoard() : nullptr;
  const auto walls = board ? board->wallPiecesManager() : nullptr;
  if (!walls) return;
  const auto [row, col] = piece->BoardPosition;
  switch (precedingTrollPathRotation) {
    case TROLL_PATH_ROTATION_0:
      return walls->DirectionDestroyWalls(row, col + 1, WallPieces::Left, true);
    case TROLL_PATH_ROTATION_180:
      return walls->DirectionDestroyWalls(row, col, WallPieces::Left, true);
    case TROLL_PATH_ROTATION_90:
      return walls->DirectionDestroyWalls(row, col, WallPieces::Top, true);
    case TROLL_PATH_ROTATION_270:
      return walls->DirectionDestroyWalls(row + 1, col, WallPieces::Top, true);
    default:
      return;
  }
}

// Agrees with Direction when x is the row and y the column of the start minus those of the end:
// (3, 2) to (2, 2) gives (1, 0) and so 90. A zero or diagonal vector gives
// TROLL_PATH_ROTATION_360.
int TrollPathBoardPieceRenderer::GetTrollPathRotation(int x, int y) {
  if (x == 0 && y < 0) return TROLL_PATH_ROTATION_0;
  if (x > 0 && y == 0) return TROLL_PATH_ROTATION_90;
  if (x == 0 && y > 0) return TROLL_PATH_ROTATION_180;
  if (x < 0 && y == 0) return TROLL_PATH_ROTATION_270;
  return TROLL_PATH_ROTATION_360;
}

}  // namespace quillmoor
