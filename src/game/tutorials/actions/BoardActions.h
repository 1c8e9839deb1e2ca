#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/tutorials/core/TutorialControllers.h"

namespace quillmoor {

class GameBoard;
class TutorialBoardConfig;

/// A cell as content writes it: `{"row": 4, "col": 2}`.
struct TutorialCell {
  ENGINE_STRUCT(TutorialCell)
  int row = 0;
  int col = 0;

  BoardCoord coord() const { return {row, col}; }
};

/// Shows a tap on one cell, and lets only that cell be tapped.
class SingleTapTileTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(SingleTapTileTutorialActionData, TutorialActionData)

 public:
  TutorialCell boardPosition{};
  int tileType = 0;
};

/// Fires the boost the player picked on one cell.
class ActivateInLevelBoostTutorialActionData : public SingleTapTileTutorialActionData {
  ENGINE_TYPE(ActivateInLevelBoostTutorialActionData, SingleTapTileTutorialActionData)
};

/// Makes a boost of the level's screen unlimited, so that the tutorial spends none.
class ActivateInfiniteInLevelBoostTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ActivateInfiniteInLevelBoostTutorialActionData, TutorialActionData)

 public:
  std::string boostId;
};

class DoubleTapTileTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(DoubleTapTileTutorialActionData, TutorialActionData)

 public:
  Vec2Int coord{};  ///< The column, then the row.
  int tileType = 0;
};

/// Plays a scripted swap: builds the match, shows the swipe and waits for the player's move.
class RunBoardConfigTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(RunBoardConfigTutorialActionData, TutorialActionData)

 public:
  Shared<TutorialBoardConfig> boardconfig;
};

class SetupMatch3TutorialActionData : public TutorialActionData {
  ENGINE_TYPE(SetupMatch3TutorialActionData, TutorialActionData)
};

class CleanUpMatch3TutorialActionData : public TutorialActionData {
  ENGINE_TYPE(CleanUpMatch3TutorialActionData, TutorialActionData)

 public:
  bool _disableSettings = false;
};

/// Opens the scrim over the cells that hold tiles of the kinds and colours given.
class ScrimTilesByTypeTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ScrimTilesByTypeTutorialActionData, TutorialActionData)

 public:
  std::vector<int> tileTypes;
  std::vector<int> specificColors;
  bool scrimOnlyCharacterPowerUpTiles = false;
};

/// Opens the scrim over the cells whose board pieces have a layer or behaviour of the kinds given,
/// by their numbers in the `BoardPieceTypes` table.
class ScrimBoardPiecesByTypeTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ScrimBoardPiecesByTypeTutorialActionData, TutorialActionData)

 public:
  std::vector<int> boardPieceTypes;
};

class SingleTapTileTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(SingleTapTileTutorialActionController, HeldTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;
  /// Readies the cell for a tap alone, opens the scrim over it and shows the tap on it.
  void PointAtCell(const SingleTapTileTutorialActionData& data);

  Ref<TutorialHandController> _handController;
};

/// Fires the picked boost on the cell, which is readied and shown as for a tap.
class ActivateInLevelBoostTutorialActionController : public SingleTapTileTutorialActionController {
  ENGINE_TYPE(ActivateInLevelBoostTutorialActionController, SingleTapTileTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  bool _blockedShuffle = false;
};

QUILLMOOR_TUTORIAL_ACTION(ActivateInfiniteInLevelBoostTutorialActionController,
                          TutorialActionController)

class DoubleTapTileTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(DoubleTapTileTutorialActionController, HeldTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  Ref<TutorialHandController> _handController;
};

class RunBoardConfigTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(RunBoardConfigTutorialActionController, HeldTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  void SetUp();
  void OnUserPerformedNewMove();

  Shared<RunBoardConfigTutorialActionData> _data;
  Ref<TutorialHandController> _handController;
  Ref<AbstractTile> _oppositeSwapTile;
  bool _blockedShuffle = false;
};

QUILLMOOR_TUTORIAL_ACTION(SetupMatch3TutorialActionController, TutorialActionController)
QUILLMOOR_TUTORIAL_ACTION(CleanUpMatch3TutorialActionController, TutorialActionController)

/// The kinds that open the scrim over cells they pick on the board, once it is stable; the holes
/// close when the step lets the action go.
class ScrimBoardCellsTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(ScrimBoardCellsTutorialActionController, HeldTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;
  /// The cells to open, walking the rows from the top and each row from the left.
  virtual std::vector<BoardCoord> CollectCells(const GameBoard& board,
                                               const Shared<TutorialActionData>& data) const = 0;

 private:
  Routine ScrimWhenStable(Shared<TutorialActionData> data);
};

/// Declares the scrim kind `Name`, which says only which cells it opens; its file defines
/// `Name::CollectCells` and describes the class.
#define QUILLMOOR_SCRIM_CELLS_ACTION(Name)                                                       \
  class Name : public ScrimBoardCellsTutorialActionController {                                  \
    ENGINE_TYPE(Name, ScrimBoardCellsTutorialActionController)                                   \
                                                                                                 \
   protected:                                                                                    \
    std::vector<BoardCoord> CollectCells(const GameBoard& board,                                 \
                                         const Shared<TutorialActionData>& data) const override; \
  };

QUILLMOOR_SCRIM_CELLS_ACTION(ScrimTilesByTypeTutorialActionController)
QUILLMOOR_SCRIM_CELLS_ACTION(ScrimBoardPiecesByTypeTutorialActionController)

}  // namespace quillmoor
