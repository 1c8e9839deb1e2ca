/*
 * Sums up what a level asks for from its LevelInfo and BoardInfo data, without a board in play.
 * Goals are turned into pictures with quantities, either listed board by board or merged by sprite
 * over the whole level. The counting methods walk a board's controllers, cells or win conditions;
 * two templates take a pointer to member, so one loop serves several item lists or goal types.
 */
#include "game/match3/levels/queries/GoalSummaries.h"

#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/obstacles/ObstacleGoalSerializers.h"

namespace quillmoor {
namespace {

constexpr std::string_view kLanternTile = "NVTile_Lantern";

std::vector<QuantitySprite> PicturesOf(const WinConditionData& data) {
  std::vector<QuantitySprite> pictures;
  // The thumbnails set the length: each needs a quantity at the same index, and surplus quantities
  // are left out.
  for (std::size_t i = 0; i < data.thumbnails.size(); ++i)
    pictures.push_back({data.quantity.at(i), data.thumbnails[i]});
  return pictures;
}

/// An obstacle goal does not know its number; that is counted from the board.
std::vector<QuantitySprite> PicturesOf(const Shared<AbstractWinConditionSerializer>& goal,
                                       const BoardInfo& board) {
  const auto obstacles = goal.As<ObstacleGoalSerializer>();
  if (!obstacles) return PicturesOf(goal->GetData());
  return {{obstacles->Kind().countOnBoard(board), obstacles->Thumbnail()}};
}

// Adds up the sizes of one list over all controllers: two controllers with 2 and 3 sleds give 5.
template <class Item>
int CountItems(const BoardInfo& board, std::vector<Item> ControllerInfo::* items) {
  int count = 0;
  for (const ControllerInfo& controller : board.Controllers)
    count += static_cast<int>((controller.*items).size());
  return count;
}

template <class Serializer>
int SumGoals(const BoardInfo& board, int Serializer::* amount) {
  int sum = 0;
  for (const auto& goal : board.WinConditionsOf<Serializer>()) sum += (*goal).*amount;
  return sum;
}

}  // namespace

std::vector<std::vector<GoalWinConditionData>> GoalSummaries::GetLevelGoals(
    const Shared<LevelInfo>& level) {
  std::vector<std::vector<GoalWinConditionData>> boards;
  for (const BoardInfo& board : level->boards) {
    // Added even for a board without goals, so the outer index matches the board's index.
    std::vector<GoalWinConditionData>& goals = boards.emplace_back();
    for (const auto& [name, goal] : board.WinConditions) {
      const WinConditionData data = goal->GetData();
      // The quantities come from the goal's own data; the overload that counts obstacles on the
      // board is used only by GetLevelGoalQuantitySprites.
      goals.push_back({data.thumbnails.size() == 1 ? GOAL_TYPE_SINGLE : GOAL_TYPE_MULTI, data.title,
                       PicturesOf(data)});
    }
  }
  return boards;
}

std::vector<QuantitySprite> GoalSummaries::GetLevelGoalQuantitySprites(
    const Shared<LevelInfo>& level) {
  OrderedMap<Shared<Sprite>, QuantitySprite> merged;
  for (const BoardInfo& board : level->boards) {
    for (const auto& [name, goal] : board.WinConditions) {
      for (const QuantitySprite& picture : PicturesOf(goal, board)) {
        // emplace leaves an existing entry alone, so a repeated sprite has its quantity added
        // separately: 10 on one board and 5 on the next give 15.
        const auto [entry, isNew] = merged.emplace(picture.sprite, picture);
        if (!isNew) entry->second.quantity += picture.quantity;
      }
    }
  }
  return merged.Values();
}

int GoalSummaries::GetTrollsInBoardCount(const BoardInfo& board) {
  int count = 0;
  for (const ControllerInfo& controller : board.Controllers) {
    for (const auto& layout : controller.BuriedSymbols) count += static_cast<int>(layout.size());
  }
  return count;
}

// Starts from every cell and leaves out those whose piece is on the exempt list, that a monolith
// covers or that hold a lantern.
int GoalSummaries::GetPiecesThatNeedCarpetCount(const BoardInfo& board) {
  int count = 0;
  for (int cell = 0; cell < std::ssize(board.Cells); ++cell) {
    const bool isExempt = std::ranges::count(ControllerInfo::piecesThatDontNeedCarpet,
                                             board.Cells[cell].BoardPiece.Id) > 0;
    if (!isExempt && !IsMonolithCell(board, cell) && !IsLanternCell(board, cell)) ++count;
  }
  return count;
}

bool GoalSummaries::IsMonolithCell(const BoardInfo& board, int cellIndex) {
  // Guards the division and remainder below against a column count of zero.
  if (board.NumCols < 1) return false;
  // Cells are stored row by row: with 9 columns, index 20 is row 2, column 2.
  const BoardCoord cell{cellIndex / board.NumCols, cellIndex % board.NumCols};
  return std::ranges::any_of(board.Controllers, [&](const ControllerInfo& controller) {
    return std::ranges::any_of(controller.Monoliths,
                               [&](const MonolithInfo& monolith) { return monolith.Covers(cell); });
  });
}

bool GoalSummaries::IsLanternCell(const BoardInfo& board, int cellIndex) {
  return board.Cells.at(cellIndex).Tile.Id == kLanternTile;
}

int GoalSummaries::CountApplesInTheBoard(const BoardInfo& board) {
  int apples = 0;
  for (const ControllerInfo& controller : board.Controllers) {
    // Apples are the trays' lives, not the trays: lives of 4 and 6 count as 10.
    for (const SquarePanelInfo& tray : controller.Panels) apples += tray.Lives;
  }
  return apples;
}

int GoalSummaries::CountSledsInTheBoard(const BoardInfo& board) {
  return CountItems(board, &ControllerInfo::sleds);
}

int GoalSummaries::CountTrollCrystalsInTheBoard(const BoardInfo& board) {
  return CountItems(board, &ControllerInfo::trollCrystals);
}

int GoalSummaries::CountTrollBallsInTheBoard(const BoardInfo& board) {
  return CountItems(board, &ControllerInfo::trollBallStructures);
}

int GoalSummaries::CountTreeMechanicsInTheBoard(const BoardInfo& board) {
  return CountItems(board, &ControllerInfo::treeMechanicInfos);
}

int GoalSummaries::CountBellNotesInTheBoard(const BoardInfo& board) {
  // This is the number the goals ask for, not a count of items placed on the board; two goals of 5
  // and 3 give 8.
  return SumGoals(board, &WinCollectBellNotesSerializer::notesToCollect);
}

int GoalSummaries::CountQuiltsInTheBoard(const BoardInfo& board) {
  return SumGoals(board, &WinCollectQuiltsSerializer::quiltsToCollect);
}

}  // namespace quillmoor
