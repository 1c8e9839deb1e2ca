#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/SpecialBoardPieces.h"
#include "game/match3/legacy/extender/BoardExtenderController.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/extender.level: the two bottom rows sleep until twelve green pieces have
/// flown to the gate.
class BoardExtenderTest : public LevelTest {
 protected:
  static bool AllAwake(const Ref<BoardExtenderController>& gate) {
    for (const auto& piece : gate->expandablePieces)
      if (!piece.As<ExpandableBoardPiece>()->isAwaken || piece->IsEmpty()) return false;
    return true;
  }
};

TEST_F(BoardExtenderTest, GreenPiecesReachingTheGateWakeTheAsleepRows) {
  StartLevel("extender");
  const auto gate = FindComponent<BoardExtenderController>();
  ASSERT_TRUE(gate);
  ASSERT_EQ(gate->expandablePieces.size(), 16u);
  for (const auto& piece : gate->expandablePieces) {
    EXPECT_GE(piece->BoardPosition.row, 6);
    EXPECT_TRUE(piece->IsEmpty());
  }
  ASSERT_TRUE(gate->uiCounterPanel);
  ASSERT_TRUE(gate->sendSpecificTileToUI);
  EXPECT_EQ(gate->tilePair->current, 0);

  // Only arrivals at the gate's own flyer count.
  int woken = 0;
  const auto counting = BoardExtenderController::OnAwakeAllExpandableBoardPieces.AddOwnerless(
      [&](const std::vector<Ref<Match3BoardPiece>>&) { ++woken; });
  SendSpecificTileToUI::OnSpecificTileReachedUI(nullptr, ObjectiveTileIdentity{});
  EXPECT_EQ(gate->tilePair->current, 0);

  for (int move = 0; move < 25 && gate->tilePair->current < 12; ++move) {
    PlayBestMove();
    if (gate->tilePair->current < 12) EXPECT_FALSE(AllAwake(gate)) << "after move " << move;
  }
  ASSERT_GE(gate->tilePair->current, 12) << "the green pieces never reached the gate";
  EXPECT_TRUE(Game().StepUntil([&] { return AllAwake(gate); }, 5));
  // Each arrival at or over the count wakes the same rows again.
  EXPECT_GE(woken, 1);
  BoardExtenderController::OnAwakeAllExpandableBoardPieces.Remove(counting);
}

TEST_F(BoardExtenderTest, ACountSetFromOutsideAboveTheRequirementChangesNothing) {
  StartLevel("extender");
  const auto gate = FindComponent<BoardExtenderController>();
  ASSERT_TRUE(gate);
  gate->SetCurrentDestroyTiles(13);
  EXPECT_EQ(gate->tilePair->current, 0);
  gate->SetCurrentDestroyTiles(5);
  EXPECT_EQ(gate->tilePair->current, 5);
  Game().StepSeconds(1);
  EXPECT_FALSE(AllAwake(gate));
  // Exactly the requirement closes the panel and wakes the rows after the pause.
  gate->SetCurrentDestroyTiles(12);
  EXPECT_TRUE(Game().StepUntil([&] { return AllAwake(gate); }, 5));
}

}  // namespace
