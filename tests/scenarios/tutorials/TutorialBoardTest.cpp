#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/tutorials/board/TutorialBoardController.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// Scripted boards on a level with a ground of its own (tests/match-shapes.level):
///   c c y c c g y b r
///   y b c g y b r g y
///   p p y p r g y b r
///   y b p g y b r g y
///   r g o b r g c c r
///   y b o g y b c g c
///   r o y o o g y b r
class TutorialBoardTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("match-shapes");
  }
  static Ref<TutorialBoardController> Controller() { return TutorialBoardController::Instance(); }
  static Ref<TutorialBoardTilesLayerController> Layer() {
    return Controller()->tutorialBoardTilesLayerController;
  }
  static Shared<TutorialBoardConfig> Config(std::vector<TutorialTile> tiles,
                                            TutorialTileToMove move) {
    auto config = MakeShared<TutorialBoardConfig>();
    config->spawnsTilesForTutorials = false;
    config->tutorialTiles = std::move(tiles);
    config->tutorialTileToMove = move;
    return config;
  }
  /// The cells whose pieces the player can drag.
  static std::vector<Cell> Movable() {
    std::vector<Cell> cells;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 9; ++col)
        if (TileAt({row, col}) && TileAt({row, col})->IsUserMoveable()) cells.push_back({row, col});
    return cells;
  }
};

TEST_F(TutorialBoardTest, TheLayerLocksEveryPieceButThoseItFreesAndPutsBackOnlyWhatItLocked) {
  ASSERT_TRUE(Layer());
  TileAt({6, 0})->SetIsUserMoveable(false);  // Unmovable before the tutorial.
  Layer()->LockAll(true, false);
  Layer()->UnlockTiles({{0, 2}, {1, 2}}, {{0, 2}, {1, 2}});
  EXPECT_EQ(Movable().size(), 62u) << "nothing is locked before the frame's end";
  Game().StepSeconds(0.2);
  EXPECT_EQ(Movable(), (std::vector<Cell>{{0, 2}, {1, 2}}));
  Layer()->UnlockAll();
  Game().StepSeconds(0.2);
  EXPECT_EQ(Movable().size(), 62u);
  EXPECT_FALSE(TileAt({6, 0})->IsUserMoveable());

  Layer()->sceneObject->SetActive(false);
  Layer()->LockAll(true, false);
  Game().StepSeconds(0.2);
  EXPECT_EQ(Movable().size(), 62u) << "an inactive layer does nothing";
}

TEST_F(TutorialBoardTest, AScriptedMatchLeavesOnlyItsTwoPiecesMovableOnceAndNoStrayMatch) {
  // The moved piece is spawned with the others, in the colour given, so that the row can form.
  auto config = Config({{3, 0}, {3, 1}, {2, 2}}, {2, 2, 0, DirectionToMoveTile::Down});
  config->spawnsTilesForTutorials = true;
  config->useRandomColor = false;
  config->specificColor = 6;
  config->hasAutoCorrectNeighborTiles = true;
  // A stray row of four oranges along the bottom, which the set-up breaks up.
  const int orange = TileAt({6, 3})->tileColor;
  for (const int col : {4, 5, 6}) {
    const Ref<AbstractTile> old = TileAt({6, col});
    Manager()->BoardRenderer()->SpawnSpecificTileAt({6, col}, 0, orange);
    Destroy(old->sceneObject);
  }
  ASSERT_TRUE(Manager()->logic->matchesFinder->FindMatches(true));
  Controller()->RunBoardConfigTutorialSetup(config);
  Level().WaitForStableBoard();
  Game().StepSeconds(0.2);
  const Ref<AbstractTile> first = TileAt({3, 0});
  EXPECT_EQ(first->tileColor, config->specificColor);
  EXPECT_EQ(TileAt({3, 1})->tileColor, config->specificColor);
  EXPECT_EQ(TileAt({2, 2})->tileColor, config->specificColor);
  EXPECT_NE(TileAt({3, 2})->tileColor, config->specificColor) << "the piece it swaps with";
  EXPECT_EQ(Movable(), (std::vector<Cell>{{2, 2}, {3, 2}}));
  EXPECT_FALSE(Manager()->logic->matchesFinder->FindMatches(true)) << "no match before the move";

  Controller()->RunBoardConfigTutorialSetup(config);
  Game().StepSeconds(0.2);
  EXPECT_EQ(TileAt({3, 0}), first) << "the same configuration spawns once";

  int done = 0;
  const auto listener = TutorialBoardController::OnMatchDone.AddOwnerless([&] { ++done; });
  Swap({2, 2}, {3, 2});
  EXPECT_EQ(done, 1);
  TutorialBoardController::OnMatchDone.Remove(listener);
  Controller()->UnLockBoard();
  Game().StepSeconds(0.2);
  EXPECT_GT(Movable().size(), 50u);
}

TEST_F(TutorialBoardTest, ASmallMatchCountsItsDestroyedPiecesAndItsSwap) {
  struct Case {
    std::vector<TutorialTile> tiles;
    int matchDone, switchDone;
  };
  // The blue of row 1 goes up into the row of cyans; its cyan comes down.
  const Case cases[] = {{{{0, 1}}, 1, 0},   // A cyan of the row and the moved one both go.
                        {{{0, 2}}, 0, 1}};  // The yellow it swaps with stays.
  for (const Case& each : cases) {
    StartLevel("match-shapes");
    int match = 0, swapped = 0;
    const auto matched = TutorialBoardController::OnMatchDone.AddOwnerless([&] { ++match; });
    const auto switched = TutorialBoardController::OnSwitchDone.AddOwnerless([&] { ++swapped; });
    Controller()->RunBoardConfigTutorialSetup(
        Config(each.tiles, {1, 2, 0, DirectionToMoveTile::Up}));
    Level().WaitForStableBoard();
    Game().StepSeconds(0.2);
    Swap({1, 2}, {0, 2});
    EXPECT_EQ(match > 0, each.matchDone > 0) << each.tiles.front().col;
    EXPECT_EQ(swapped, each.switchDone) << each.tiles.front().col;
    TutorialBoardController::OnMatchDone.Remove(matched);
    TutorialBoardController::OnSwitchDone.Remove(switched);
    Controller()->UnLockBoard();
  }
}

TEST_F(TutorialBoardTest, ATappedPieceCanBeMovedAgainOnceTheBoardIsLetGo) {
  const Cell cell{4, 2};
  Controller()->SetupTapAtTile(cell, TileAt(cell)->tileType);
  Game().StepSeconds(0.2);
  EXPECT_FALSE(TileAt(cell)->IsUserMoveable()) << "it can only be tapped";
  EXPECT_TRUE(Movable().empty());
  Controller()->UnLockBoard();
  Game().StepSeconds(0.2);
  EXPECT_TRUE(TileAt(cell)->IsUserMoveable());
  EXPECT_EQ(Movable().size(), 63u);
}

}  // namespace
}  // namespace quillmoor
