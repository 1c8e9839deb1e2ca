#pragma once

#include "game/match3/render/camera/AspectRatioCamera.h"

namespace quillmoor {

/// The extent of the cells of a board that are not holes; NaN when it has none.
class GameBoardRectangle {
 public:
  explicit GameBoardRectangle(Ref<GameBoard> gameBoard);

  float XMin() const { return _min.x; }
  float XMax() const { return _max.x; }
  float YMin() const { return _min.y; }
  float YMax() const { return _max.y; }
  /// In columns and rows.
  Vec2 GetLocalCenterPosition() const { return (_min + _max) / 2.f; }

 private:
  Vec2 _min{NAN};
  Vec2 _max{NAN};
};

/// Sizes the board's cameras and centres the board in its strip, on any screen.
class Match3BoardAspectRatioCamera : public AspectRatioCamera {
  ENGINE_TYPE(Match3BoardAspectRatioCamera, AspectRatioCamera)

 public:
  static constexpr int MAX_COL_COUNT = 11;
  static constexpr float IPAD_SIZE_OFFSET = 0.1f;

  static inline Event<> OnMatch3LayoutReinitialized;

  bool HasBeenInited = false;

  void Init() override;
  void UpdateMatch3Board(Ref<GameBoard> board) override;

  bool IsMaxSizeBoard() const;
  bool AllEmptySpaceOnVerticalEnds() const;
  /// The shares of the screen's width that the character camera lays out with.
  float GetCharacterSizing() const;
  float GetBoardSizing() const;
  LevelStrips GetCharacterStrips() const;

 private:
  AspectRatioRectangle& BoardRectangle() const;
  const AspectRatioRectangle* ThinBoardPadding() const;
  void UpdateOrthographicSize();
  void UpdateBoardPosition();
  void PositionBoardRightAlignWithSettingButton();
  void PositionCharacterToBeCenterOnThinBoard();

  bool _perBoardCharacterPositioning = false;  ///< A narrow board pulls the character closer.
  std::vector<Ref<Camera>> _subCamerasToEffect;
  Ref<Transform> _boardVisualTransform;
  Ref<GameBoard> _gameBoard;
};

}  // namespace quillmoor
