/*
 * Plays a level with real swaps and checks that matched pipes add moves, and that the HUD counter
 * shows those extra moves until they are spent. The helpers read both sides of that bargain: the
 * moves left come from the lose condition, the counter's text and visibility from the HUD. After a
 * pipe match, plain matches spend the gain one move at a time. Each step therefore depends on the
 * swaps before it.
 */
#include "engine/ui/Ui.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/PipeCounterController.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/joined-pipes.level: swapping 2,3 and 1,3 makes a row of three pipes; 3,7
/// and 4,7 an L of five, which joins as two pipes.
class PipeCounterTest : public LevelTest {
 protected:
  static Ref<GameUiController> Hud() { return ZRGame::Instance()->UI(); }
  static int MovesLeft() { return Manager()->LoseCondition().As<LoseMoves>()->remainingMoves(); }
  // Inactive objects are searched too, because the counter is looked up while it is still hidden.
  // The result is null if the HUD has none.
  static Ref<PipeCounterController> Counter() {
    const auto found =
        Hud()->sceneObject->GetComponentsInChildren<PipeCounterController>(Inactive::Include);
    return found.empty() ? nullptr : found.front();
  }
  static bool Shown() { return Counter()->sceneObject->ActiveInHierarchy(); }
  static std::string Reads() {
    return Counter()->GetComponent<GenericCounter>()->uiText->GetText();
  }

  /// Makes a match of plain pieces, the highest the board has, so that no pipe falls into it.
  void SwapPlainPieces() {
    const auto rows = Rows();
    const int height = std::ssize(rows), width = std::ssize(rows.front());
    // The board is taken by value, so each trial swap is made on a copy and the next candidate
    // starts from the real rows.
    const auto makesLine = [&](std::vector<std::string> board, Cell a, Cell b) {
      std::swap(board[a.row][a.col], board[b.row][b.col]);
      for (const Cell at : {a, b}) {
        const char colour = board[at.row][at.col];
        // Counts the like-coloured cells outward from the swapped one, leaving that one out. Two
        // in all along a row or column therefore mean a line of three.
        const auto run = [&](int dr, int dc) {
          int n = 0;
          for (int r = at.row + dr, c = at.col + dc;
               r >= 0 && r < height && c >= 0 && c < width && board[r][c] == colour;
               r += dr, c += dc)
            ++n;
          return n;
        };
        if (run(0, -1) + run(0, 1) >= 2 || run(-1, 0) + run(1, 0) >= 2) return true;
      }
      return false;
    };
    // The scan goes from row 0 down and tries just the right and lower neighbours, which covers
    // each pair once.
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        for (const Cell other : {Cell{row, col + 1}, Cell{row + 1, col}}) {
          if (other.row >= height || other.col >= width) continue;
          const char a = rows[row][col], b = rows[other.row][other.col];
          if (a == 'X' || b == 'X' || a == b || !std::isalpha(a) || !std::isalpha(b)) continue;
          if (!makesLine(rows, {row, col}, other)) continue;
          return Swap({row, col}, other);
        }
    FAIL() << "no match of plain pieces on the board";
  }
};

TEST_F(PipeCounterTest, MatchedPipesGiveAMoveEachAndTheCounterBesideTheMovesCountsThemDown) {
  StartLevel("joined-pipes");
  ASSERT_TRUE(Counter()) << "the level's HUD has a pipe counter";
  EXPECT_FALSE(Shown());
  const int before = MovesLeft();

  Swap({2, 3}, {1, 3});
  // Three pipes give three moves; the move that matched them is the first spent of those.
  EXPECT_EQ(MovesLeft(), before - 1 + 3);
  EXPECT_EQ(Hud()->loseConditionText->GetText(), std::to_string(before + 2));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Counter()->WallsDelayed(), 2);
  EXPECT_EQ(Reads(), "x2");

  // The gain runs down from here: before + 2 becomes before + 1 and x2 becomes x1.
  SwapPlainPieces();
  EXPECT_EQ(MovesLeft(), before + 1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Reads(), "x1");

  SwapPlainPieces();
  EXPECT_EQ(MovesLeft(), before);
  EXPECT_FALSE(Shown()) << "hidden again at 0";
  EXPECT_EQ(Counter()->WallsDelayed(), 0);
  EXPECT_FALSE(Hud()->turnsPanelIsLocked);

  SwapPlainPieces();
  EXPECT_EQ(MovesLeft(), before - 1) << "a plain move after it is spent as any other";
  EXPECT_FALSE(Shown());
}

TEST_F(PipeCounterTest, BothPipesOfASplitShapeGiveTheirMoves) {
  StartLevel("joined-pipes");
  const int before = MovesLeft();
  Swap({3, 7}, {4, 7});
  // Five pipes for one move spent: the net gain of 4 is also what the counter reads.
  EXPECT_EQ(MovesLeft(), before - 1 + 5);
  EXPECT_EQ(Counter()->WallsDelayed(), 4);
  EXPECT_EQ(Reads(), "x4");
  EXPECT_TRUE(Shown());
}

}  // namespace
