#pragma once

#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"

namespace quillmoor {

class AbstractBoardPiece;

/// Draws a cell of a troll ball's path: the start, a straight or a corner, each turned towards the
/// cells before and after it. The path fades as the ball passes, and takes the walls on it along.
class TrollPathBoardPieceRenderer : public LayeredBoardPieceRenderer {
  ENGINE_TYPE(TrollPathBoardPieceRenderer, LayeredBoardPieceRenderer)

 public:
  // Directions from a cell to the next: right, up, left, down, or none of these.
  static constexpr int TROLL_PATH_ROTATION_0 = 0;
  static constexpr int TROLL_PATH_ROTATION_90 = 90;
  static constexpr int TROLL_PATH_ROTATION_180 = 180;
  static constexpr int TROLL_PATH_ROTATION_270 = 270;
  static constexpr int TROLL_PATH_ROTATION_360 = 360;

  /// From one cell to another in its row or column, by the board's rows from the top.
  static int Direction(BoardCoord from, BoardCoord to);

  Shared<Sprite> trollPathBoardPieceStart, trollPathBoardPieceLinear, trollPathBoardPieceCorner;
  float trollPathFadeTime = 1;
  Ref<SpriteRenderer> trollPathBoardPieceSpriteRenderer;
  Ref<AbstractBoardPiece> precedingTrollPathAbstractBoardPiece;  ///< Kept for the editor.
  int precedingTrollPathRotation = TROLL_PATH_ROTATION_360;
  bool trollBallStopsOnBoardPiece = false;  ///< The path must not fade here.
  bool currentlyHasTrollPathRendering = true;

  void InitComponent() override;
  void SetLayer(int, bool) override {}
  void DisableAllLayers() override {}

  Ref<Match3BoardPiece> trollPathAbstractBoardPiece() const { return _piece; }
  /// The cell's position.
  BoardCoord trollPathBoardCoord() const;

  void SetTrollPathFirstPiece(int row, int column);
  void SetTrollPathNormalPiece(BoardCoord before, BoardCoord after);
  void FadeInTrollPathFirstPiece(int row, int column);
  int GetLastPathPieceDirection(int row, int column) const;
  int GetNextTrollPathBoardPieceShape(BoardCoord previous) const;
  void FadeTrollPathBoardPiece();
  void CleanUpTrollPathBoardPiece();
  void CompletelyFadeTrollPathBoardPieceSpriteRenderer();
  void DestroyWallsOnTrollPath(Ref<AbstractBoardPiece> piece);
  /// A direction from a vector in the board's plane, with y growing downwards.
  static int GetTrollPathRotation(int x, int y);

 private:
  void RefreshCoord();
  void Show(Shared<Sprite> sprite, float degrees);

  Ref<Match3BoardPiece> _piece;
  BoardCoord _coord = BoardCoord::None();
};

}  // namespace quillmoor
