#pragma once

#include "game/Game.h"

namespace quillmoor {

struct BoardInfo;

/// A goal's picture, and how many of it are asked for.
struct QuantitySprite {
  int quantity = std::numeric_limits<int>::min();
  Shared<Sprite> sprite = nullptr;
};

/// One goal of a board, as the screens before a level show it.
struct GoalWinConditionData {
  std::string id;  ///< "single" with one picture, else "multi".
  std::string title;
  std::vector<QuantitySprite> goals;
};

/// What a level asks for, read from its document alone. `KelvaneUtils` inherits these.
struct GoalSummaries {
  static constexpr const char* GOAL_TYPE_SINGLE = "single";
  static constexpr const char* GOAL_TYPE_MULTI = "multi";

  /// A list for each board.
  static std::vector<std::vector<GoalWinConditionData>> GetLevelGoals(
      const Shared<LevelInfo>& level);
  /// Each picture once, with its quantities added up over all boards.
  static std::vector<QuantitySprite> GetLevelGoalQuantitySprites(const Shared<LevelInfo>& level);

  /// The buried symbols of all layouts.
  static int GetTrollsInBoardCount(const BoardInfo& board);
  static int GetPiecesThatNeedCarpetCount(const BoardInfo& board);
  static bool IsMonolithCell(const BoardInfo& board, int cellIndex);
  static bool IsLanternCell(const BoardInfo& board, int cellIndex);
  static int CountApplesInTheBoard(const BoardInfo& board);
  static int CountSledsInTheBoard(const BoardInfo& board);
  static int CountTrollCrystalsInTheBoard(const BoardInfo& board);
  static int CountTrollBallsInTheBoard(const BoardInfo& board);
  static int CountTreeMechanicsInTheBoard(const BoardInfo& board);
  static int CountBellNotesInTheBoard(const BoardInfo& board);
  static int CountQuiltsInTheBoard(const BoardInfo& board);
};

}  // namespace quillmoor
