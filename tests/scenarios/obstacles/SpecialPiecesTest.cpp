/*
 * Plays the "sand" level to check board pieces that behave differently from plain cells. Layered
 * pieces lose a layer when a tile is destroyed on them and announce the loss of the last one
 * through a static event. Expandable pieces block their cell and hide its tile until
 * AwakeBoardPiece is called.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/SpecialBoardPieces.h"
#include "game/match3/render/pieces/IlluminableGizmetRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/sand.level
class SpecialPiecesTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("sand");
  }
  template <typename T>
  static Ref<T> PieceAt(Cell cell) {
    return Manager()->gameBoard()->FindPiece(cell).As<T>();
  }
};

TEST_F(SpecialPiecesTest, EachTileDestroyedOnSandTakesALayerAndTheLastClearsItOnce) {
  const auto sand = PieceAt<IlluminableGizmetBoardPiece>({1, 0});
  const auto trinket = PieceAt<IlluminableGizmetBoardPiece>({1, 1});
  const auto stone = PieceAt<IlluminableGizmetBoardPiece>({1, 3});
  ASSERT_TRUE(sand && trinket && stone);
  const auto look = stone->pieceRenderer.As<IlluminableGizmetRenderer>();
  ASSERT_TRUE(look);
  EXPECT_TRUE(look->stoneLayer->ActiveSelf());
  EXPECT_TRUE(
      trinket->pieceRenderer.As<IlluminableGizmetRenderer>()->sandGizmetLayer->ActiveSelf());

  std::vector<Ref<IlluminableGizmetBoardPiece>> cleared;
  const auto heard = IlluminableGizmetBoardPiece::OnLayeredBoardPieceCleared.AddOwnerless(
      [&cleared](Ref<IlluminableGizmetBoardPiece> piece) { cleared.push_back(piece); });
  Swap({1, 2}, {2, 2});  // Four red pieces in row 1.

  // One match costs each cell one layer: sand and trinket reach 0, while the stone keeps 1 and
  // changes its look from stone to sand.
  EXPECT_EQ(sand->NumLayers, 0);
  EXPECT_EQ(trinket->NumLayers, 0);
  EXPECT_EQ(stone->NumLayers, 1);
  EXPECT_FALSE(look->stoneLayer->ActiveSelf());
  EXPECT_TRUE(look->sandLayer->ActiveSelf());
  // The order of clearing is left open, but each piece must be reported exactly once and the stone
  // not at all.
  EXPECT_THAT(cleared, testing::UnorderedElementsAre(sand, trinket));

  // A cleared cell stays cleared whatever is destroyed on it later.
  TileAt({1, 0})->ForceTileDestroy();
  Level().WaitForStableBoard();
  EXPECT_EQ(sand->NumLayers, 0);
  EXPECT_EQ(cleared.size(), 2u);
  // The handler writes to a local vector, so it has to leave the static event before the test
  // ends.
  IlluminableGizmetBoardPiece::OnLayeredBoardPieceCleared.Remove(heard);
}

TEST_F(SpecialPiecesTest, ASleepingCellHidesAndHoldsItsTileUntilItWakes) {
  const auto piece = PieceAt<ExpandableBoardPiece>({4, 0});
  ASSERT_TRUE(piece);
  const auto tile = TileAt({4, 0});
  ASSERT_TRUE(tile);
  EXPECT_FALSE(piece->isAwaken);
  EXPECT_TRUE(piece->IsBlocked());
  // The tile exists while the cell sleeps; its model is switched off, and it can be neither
  // matched nor targeted.
  EXPECT_FALSE(tile->tileModelTransform->sceneObject->ActiveSelf());
  EXPECT_FALSE(tile->CanBeMatched());
  EXPECT_TRUE(tile->cantBeTarget());

  piece->AwakeBoardPiece();
  EXPECT_TRUE(piece->isAwaken);
  EXPECT_FALSE(piece->IsBlocked());
  EXPECT_TRUE(piece->allowTileFalling);
  EXPECT_TRUE(tile->tileModelTransform->sceneObject->ActiveSelf());
  // Waking swaps the visuals: the tile's model is shown and the cell's own renderer is hidden.
  EXPECT_FALSE(piece->pieceRenderer->sceneObject->ActiveSelf());
  EXPECT_FALSE(tile->cantBeTarget());
  EXPECT_TRUE(tile->isDestructible());
}

}  // namespace
