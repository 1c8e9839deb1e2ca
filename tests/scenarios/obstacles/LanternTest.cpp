/*
 * Checks how lanterns clear darkness, when they may be lit and how long they block the shuffle.
 * Tests call Destroy on a lantern to light it, then step the game by set times and look at single
 * cells. StartLit comes first in each, so the light of the lantern at {2, 2} has already spread.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/covers/DarknessBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/lantern/LanternTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class LanternTest : public LevelTest {
 protected:
  // False both for a cell without the darkness behaviour and for one where it is inactive.
  static bool IsDark(Cell cell) {
    const auto piece = Manager()->BoardRenderer()->gameBoard()->Item(cell.row, cell.col);
    const auto darkness = piece->GetComponent<DarknessBoardPieceBehavior>();
    return darkness && darkness->IsDarknessActive();
  }
  static Ref<LanternTile> LanternAt(Cell cell) { return TileAt(cell).As<LanternTile>(); }
  void StartLit() {
    StartLevel("lanterns");
    Game().StepSeconds(1);
    Level().WaitForStableBoard();
  }
};

TEST_F(LanternTest, TheLitLanternClearsItsCircleAndADarkTileCannotMove) {
  StartLit();
  EXPECT_TRUE(LanternAt({2, 2})->isLanternOn());
  EXPECT_FALSE(IsDark({2, 2}));
  // Distances from {2, 2} show a round reach: {5, 2} is 3 away and {3, 5} about 3.2, both lit,
  // while {0, 6} at about 4.5 and {7, 0} at about 5.4 stay dark.
  EXPECT_FALSE(IsDark({5, 2}));
  EXPECT_FALSE(IsDark({3, 5}));
  EXPECT_TRUE(IsDark({7, 0}));
  EXPECT_TRUE(IsDark({0, 6}));
  EXPECT_FALSE(TileAt({7, 0})->isTileUserMoveable);
  EXPECT_FALSE(LanternAt({7, 5})->isLanternOn());
  const auto goal = Manager()->BoardRenderer()->GetComponentInChildren<WinCollectTiles>();
  EXPECT_EQ(goal->GetCollectedCount(), 0);
  LanternAt({3, 5})->Destroy();
  Game().StepSeconds(2);
  EXPECT_EQ(goal->GetCollectedCount(), 1);
}

TEST_F(LanternTest, ALanternLightsItsRingsAfterAQuarterSecondAndHalvesEachWait) {
  StartLit();
  const auto lantern = LanternAt({3, 5});
  ASSERT_TRUE(lantern);
  lantern->Destroy();
  EXPECT_TRUE(lantern->isLanternOn());
  EXPECT_TRUE(Manager()->boardShuffleController->IsShufflingBlocked());
  // The waits are 0.25, 0.125, 0.0625 and 0.03125 seconds, so the rings light at 0.25, 0.375,
  // 0.4375 and about 0.469. The steps stop at 0.24, 0.26, 0.385, 0.4475 and 0.4875, just before
  // the first ring and then just after each one.
  Game().StepSeconds(0.24);
  EXPECT_TRUE(IsDark({6, 5}));
  Game().StepSeconds(0.02);
  EXPECT_FALSE(IsDark({4, 5}));
  EXPECT_TRUE(IsDark({5, 5}));
  Game().StepSeconds(0.125);
  EXPECT_FALSE(IsDark({5, 5}));
  EXPECT_TRUE(IsDark({6, 5}));
  Game().StepSeconds(0.0625);
  EXPECT_FALSE(IsDark({6, 5}));
  Game().StepSeconds(0.04);
  EXPECT_FALSE(IsDark({7, 5}));
  EXPECT_FALSE(IsDark({0, 5}));
  // The block set at the moment of lighting must be lifted once the last ring is lit.
  EXPECT_FALSE(Manager()->boardShuffleController->IsShufflingBlocked());
}

TEST_F(LanternTest, ADarkLanternWaitsForLightAndALitOneStays) {
  StartLit();
  const auto far = LanternAt({7, 5});
  // {7, 5} is still dark, so this leaves the lantern off. After the one at {3, 5} has lit that
  // cell, the same call works.
  far->Destroy();
  Game().StepSeconds(1);
  EXPECT_FALSE(far->isLanternOn());

  LanternAt({3, 5})->Destroy();
  Game().StepSeconds(1);
  far->Destroy();
  Game().StepSeconds(1);
  EXPECT_TRUE(far->isLanternOn());
  // Four cells from the lantern is lit and five is dark, which marks the end of its reach.
  EXPECT_FALSE(IsDark({7, 1}));
  EXPECT_TRUE(IsDark({7, 0}));
  // A third call on a lantern that is now lit neither removes it nor leaves it open to targeting.
  far->Destroy();
  Game().StepSeconds(1);
  EXPECT_TRUE(far);
  EXPECT_TRUE(far->cantBeTarget());
}

TEST_F(LanternTest, ALanternThatLightsOnlyItselfGivesTheShuffleBack) {
  StartLit();
  LanternAt({0, 0})->Destroy();
  // Longer than the four waits together, about 0.469 seconds, so the block must be gone even if no
  // other cell changed.
  Game().StepSeconds(0.5);
  EXPECT_FALSE(Manager()->boardShuffleController->IsShufflingBlocked());
}

}  // namespace
