/*
 * Checks how neighbouring coins link, when a linked group is collected and how links are undone.
 * The level puts three coins in a row at {3, 0} to {3, 2} and a fourth at {2, 3}, one swap away
 * from joining them. Links counts a coin's connections through its renderer, so it needs a cell
 * that does hold a coin.
 */
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/connections/ConnectionRenderers.h"
#include "game/match3/obstacles/connections/ConnectionTiles.h"
#include "game/match3/obstacles/connections/ZRConnectionSpawner.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/coins.level
class CoinsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("coins");
  }
  // Null if the tile there is not a coin.
  static Ref<CoinTile> CoinAt(Cell cell) { return TileAt(cell).As<CoinTile>(); }
  static int Links(Cell cell) { return CoinAt(cell)->Renderer()->GetNumConnections(); }
};

TEST_F(CoinsTest, ThreeLinkedCoinsStayAndAFourthSendsThemAllAway) {
  const std::array row{CoinAt({3, 0}), CoinAt({3, 1}), CoinAt({3, 2})};
  const auto fourth = CoinAt({2, 3});
  ASSERT_TRUE(row[0] && row[1] && row[2] && fourth);
  // The end coins have one neighbour in the row and the middle one has two, which gives 1, 2, 1.
  // Three linked coins are below the minimum of 4, so they stay.
  EXPECT_EQ(Links({3, 0}), 1);
  EXPECT_EQ(Links({3, 1}), 2);
  EXPECT_EQ(Links({3, 2}), 1);
  EXPECT_TRUE(row[1]->IsConnected());
  EXPECT_FALSE(fourth->IsConnected());

  const auto spawner = FindComponent<ZRConnectionSpawner>();
  ASSERT_TRUE(spawner);
  EXPECT_EQ(spawner->minTilesToDestroy, 4);
  int collected = 0;
  spawner->OnTilesCollected.AddOwnerless([&collected] { ++collected; });
  Swap({2, 3}, {3, 3});  // Three red pieces, and the fourth coin joins the row.
  Game().StepSeconds(4);
  Level().WaitForStableBoard();
  // The event fires once for the group, not once for each coin: four coins leave and the count is
  // 1.
  EXPECT_EQ(collected, 1);
  for (const auto& coin : row) EXPECT_FALSE(coin);
  EXPECT_FALSE(fourth);
}

TEST_F(CoinsTest, BreakingOneLinkUndoesTheWholeGroup) {
  EXPECT_EQ(ZRConnectionRenderer::GetOppositeSense(ZRConnectionTile::TopLeft),
            ZRConnectionTile::BottomRight);
  // Count is not a direction, and maps to itself.
  EXPECT_EQ(ZRConnectionRenderer::GetOppositeSense(ZRConnectionTile::Count),
            ZRConnectionTile::Count);
  // Only the right link of the first coin is switched off, yet the untouched link between {3, 1}
  // and {3, 2} must go as well.
  CoinAt({3, 0})->Renderer()->EnableConnection(ZRConnectionTile::Right, nullptr, false);
  for (int col = 0; col < 3; ++col) EXPECT_EQ(Links({3, col}), 0) << col;
}

TEST_F(CoinsTest, ACoinOnABlockedCellLinksWithNone) {
  const auto first = CoinAt({3, 0});
  first->BoardPiece()->SetIsBlocked(true);
  // Asked from both sides, since either coin may be the one that checks. The last pair has no
  // blocked cell and shows that linking still works there.
  EXPECT_FALSE(first->IsValid(CoinAt({3, 1})));
  EXPECT_FALSE(CoinAt({3, 1})->IsValid(first));
  EXPECT_TRUE(CoinAt({3, 1})->IsValid(CoinAt({3, 2})));
}

}  // namespace
