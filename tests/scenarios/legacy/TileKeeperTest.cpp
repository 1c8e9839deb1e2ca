/*
 * Scenario tests for a component that turns board tiles into bombs, counted here as tiles whose
 * tileType is 1. Each test starts the same level and finds the keeper in the scene. The first two
 * compare its reservedTiles with a scan of the board, the last counts the handlers on the
 * stable-board event.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/legacy/instantiator/SpecificTileInstantiatorController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/instantiator.level: a keeper that makes bombs whenever none is left.
class TileKeeperTest : public LevelTest {
 protected:
  static TileList Bombs() {
    TileList bombs;
    // Scans the board afresh on every call, so a list taken earlier stays a snapshot to compare
    // with.
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      if (tile->tileType == 1) bombs.push_back(tile);
    return bombs;
  }
};

TEST_F(TileKeeperTest, ABoardThatRestsWithoutBombsGetsOneInEachHalf) {
  StartLevel("instantiator");
  const auto keeper = FindComponent<SpecificTileInstantiatorController>();
  ASSERT_TRUE(keeper);
  const TileList bombs = Bombs();
  ASSERT_GE(bombs.size(), 1u);
  ASSERT_LE(bombs.size(), 2u);
  EXPECT_EQ(keeper->reservedTiles.size(), bombs.size());
  // The first is made in the left half, the second in the right.
  EXPECT_LE(keeper->reservedTiles[0]->BoardPiece()->BoardPosition.col, 3);
  if (bombs.size() == 2) EXPECT_GE(keeper->reservedTiles[1]->BoardPiece()->BoardPosition.col, 4);
  for (const auto& bomb : bombs)
    EXPECT_NE(std::ranges::find(keeper->reservedTiles, bomb), keeper->reservedTiles.end());

  // With bombs about, a rest makes no more.
  Manager()->logic->RaiseOnStableBoard();
  EXPECT_EQ(Bombs().size(), bombs.size());
}

TEST_F(TileKeeperTest, ARectangleWithNothingToTurnMakesNothingAndTheOthersStillDo) {
  StartLevel("instantiator");
  const auto keeper = FindComponent<SpecificTileInstantiatorController>();
  ASSERT_TRUE(keeper);
  const std::size_t before = Bombs().size();
  const std::size_t made = keeper->reservedTiles.size();
  // Equal bounds fix the number to spawn at 2, one for each half.
  keeper->minTilesToSpawnRange = keeper->maxTilesToSpawnRange = 2;
  // Row 20 lies below the board, so the first rectangle finds no tile and only the right half adds
  // to reservedTiles.
  keeper->tilesToSpawn[0].rangeOriginRow = keeper->tilesToSpawn[0].rangeEndRow = 20;
  keeper->LaunchLogic();
  ASSERT_EQ(keeper->reservedTiles.size(), made + 1);
  EXPECT_GE(keeper->reservedTiles.back()->BoardPiece()->BoardPosition.col, 4);
  Game().Step();
  EXPECT_EQ(Bombs().size(), before + 1);
}

TEST_F(TileKeeperTest, AKeeperTakenAwayStopsListening) {
  StartLevel("instantiator");
  // Other objects may listen to the same static event, so the test checks a drop of one and not an
  // absolute count.
  const int handlers = Match3Logic::OnStableBoard.Count();
  Destroy(FindComponent<SpecificTileInstantiatorController>());
  Game().Step();
  EXPECT_EQ(Match3Logic::OnStableBoard.Count(), handlers - 1);
}

}  // namespace
