#include "game/match3/board/GameBoard.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/surprise/SurpriseBlockerTile.h"
#include "game/match3/matching/Match.h"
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
  Level().WaitForStableBoard();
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

}  // namespace
