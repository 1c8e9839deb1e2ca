#include "game/match3/board/GameBoard.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/surprise/SurpriseBlockerTile.h"
#include "game/match3/matching/Match.h"
#include "game/match3/obstacles/troll/TrollBallTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"
#include "scenarios/legacy/Matched.h"

using namespace quillmoor;

namespace {

constexpr int kRed = 1, kBlue = 7;

/// content/levels/tests/painted-crates.level: a red crate at 2,2 and a blue one at 2,5, two layers
/// each, and a plain one at 5,3.
class PaintedCrateTest : public LevelTest {
 protected:
  /// A match of three of that colour, its first tile at the cell, as the crate's listener tells it.
  static void MatchBeside(Ref<SurpriseBlockerTile> crate, Cell cell, int color) {
    TileList tiles{TileAt(cell), TileAt({cell.row + 1, cell.col}),
                   TileAt({cell.row + 2, cell.col})};
    const auto match = MakeShared<Match>(tiles);
    for (const auto& tile : tiles) {
      tile->tileColor = color;
      tile->SetIsMatched(true);
      *tile->matchedWithTiles = tiles;
      tile->AddMatch(match);
    }
    const auto listener = crate->GetComponent<NeighbourMatchesListener>();
    listener->OnNeighborTileMatched(listener, crate->BoardPiece(), tiles.front());
  }
};

TEST_F(PaintedCrateTest, OnlyItsOwnColourHitsAPaintedCrateAndEveryColourAPlainOne) {
  StartLevel("painted-crates");
  const auto red = TileAt({2, 2}).As<SurpriseBlockerTile>();
  const auto blue = TileAt({2, 5}).As<SurpriseBlockerTile>();
  const auto plain = TileAt({5, 3}).As<SurpriseBlockerTile>();
  ASSERT_TRUE(red && blue && plain);
  EXPECT_EQ(red->boxColor, kRed);
  EXPECT_EQ(red->tileColor, kRed);
  EXPECT_EQ(red->NumLayers, 2);

  MatchBeside(red, {3, 2}, kBlue);
  EXPECT_EQ(red->NumLayers, 2) << "a blue match beside the red crate";
  MatchBeside(red, {3, 1}, kRed);
  EXPECT_EQ(red->NumLayers, 1);
  MatchBeside(plain, {5, 4}, kBlue);
  EXPECT_TRUE(plain->NumLayers < 1 || plain->isDestroying) << "the plain crate takes any colour";

  // A colour bomb taking a tile beside it.
  const auto besideBlue = TileAt({3, 5});
  besideBlue->tileColor = kRed;
  blue->CollateralHitIfCorrectColor(besideBlue);
  EXPECT_EQ(blue->NumLayers, 2);
  besideBlue->tileColor = kBlue;
  blue->CollateralHitIfCorrectColor(besideBlue);
  EXPECT_EQ(blue->NumLayers, 1);
  EXPECT_TRUE(blue->WillBlockCarpetSpreadOnPiece() == false);
}

/// content/levels/tests/crated-troll-ball.level: a red crate of two layers at 1,0 hides the troll
/// ball at the head of its path.
TEST_F(PaintedCrateTest, ACrateHidesATrollBallUntilItsOwnColourBreaksIt) {
  StartLevel("crated-troll-ball");
  const auto crate = TileAt({1, 0}).As<SurpriseBlockerTile>();
  ASSERT_TRUE(crate);
  EXPECT_EQ(crate->boxColor, kRed);
  EXPECT_TRUE(FindComponents<TrollBallTile>().empty()) << "the ball is inside";

  MatchBeside(crate, {2, 0}, kBlue);
  EXPECT_EQ(crate->NumLayers, 2);
  MatchBeside(crate, {2, 0}, kRed);
  EXPECT_EQ(crate->NumLayers, 1);
  MatchBeside(crate, {1, 1}, kRed);
  Ref<TrollBallTile> ball;
  for (int frame = 0; frame < 60 * 3 && !ball; ++frame) {
    Game().StepSeconds(1.0 / 60);
    ball = TileAt({1, 0}).As<TrollBallTile>();
  }
  ASSERT_TRUE(ball) << "the broken crate lets the ball out where it stood";
  Game().StepSeconds(0.2);
  EXPECT_EQ(ball->trollBallBoardPiecesToFollow().size(), 4u) << "on its path to the cairn";
}

}  // namespace
