#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/compactor/WallController.h"
#include "game/match3/legacy/creature/MurkelTile.h"
#include "game/match3/legacy/turning/BoardModificatorController.h"
#include "game/match3/legacy/turning/TurnBoardModificatorRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/turning-board.level: eight rows, two steps that take in the top and the
/// bottom row, the first for two moves, the second after two more; two creatures.
class TurningBoardTest : public LevelTest {
 protected:
  static std::vector<int> RowsGone() { return Manager()->gameBoard()->disabledRows; }
  /// Plays the four moves of one pass of the sequence, checking each.
  void PlayAPass() {
    const auto turning = FindComponent<TurnBoardModificatorController>();
    ASSERT_TRUE(turning);
    EXPECT_EQ(FindComponents<MurkelTile>().size(), 2u);
    PlayBestMove();
    EXPECT_EQ(RowsGone(), (std::vector<int>{0, 7}));
    PlayBestMove();
    EXPECT_EQ(RowsGone(), (std::vector<int>{0, 7, 1, 6}));
    PlayBestMove();
    EXPECT_EQ(RowsGone(), (std::vector<int>{0, 7, 1, 6}));  // The second step waits two moves.
    PlayBestMove();
    EXPECT_EQ(RowsGone(), (std::vector<int>{0, 7, 1, 6, 2, 5}));
    EXPECT_EQ(turning->CurrentRows(), 2);
    Game().StepSeconds(1);
    EXPECT_TRUE(FindComponents<MurkelTile>().empty()) << "the creatures leave a board turned in";
    const auto renderer = FindComponent<TurnBoardModificatorRenderer>();
    ASSERT_TRUE(renderer && renderer->wallController);
    EXPECT_NEAR(renderer->wallController->wallCurrentPosition, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(renderer->uiPosition.y, -200 - 5 * 50);
  }
};

TEST_F(TurningBoardTest, TheBoardTurnsInRowByRowAndTheCreaturesLeaveAndARetryPlaysTheSame) {
  StartLevel("turning-board");
  PlayAPass();
  StartLevel("turning-board");  // A retry: the sequence starts from its beginning again.
  PlayAPass();
}

TEST_F(TurningBoardTest, OnlyTheCreaturesOfTheLevelBeingPlayedListenForTheBoardTurningIn) {
  StartLevel("turning-board");
  ASSERT_EQ(FindComponents<MurkelTile>().size(), 2u);
  EXPECT_EQ(TurnBoardModificatorController::OnFullTurnModificator.Count(), 2);
  StartLevel("turning-board");  // The first level's creatures are still on its board as it ends.
  ASSERT_EQ(FindComponents<MurkelTile>().size(), 2u);
  EXPECT_EQ(TurnBoardModificatorController::OnFullTurnModificator.Count(), 2);
}

TEST_F(TurningBoardTest, ACreatureSwallowsATileAfterAMoveAndAHitOnlyMakesItSubmerge) {
  StartLevel("turning-board");
  auto creatures = FindComponents<MurkelTile>();
  ASSERT_EQ(creatures.size(), 2u);
  const auto creature = creatures[0];
  const auto home = creature->BoardPiece();
  creature->TileDestroy(true, true, true, true);  // A hit.
  EXPECT_FALSE(creature->murkelRenderer->body->sceneObject->ActiveSelf());
  EXPECT_EQ(creature->BoardPiece(), home);
  PlayBestMove();
  Game().StepSeconds(1);
  EXPECT_TRUE(creature);
  EXPECT_NE(creature->BoardPiece(), home) << "it moved into its prey's cell";
  EXPECT_EQ(creature->BoardPiece()->Tile(), creature);
  EXPECT_TRUE(creature->murkelRenderer->body->sceneObject->ActiveSelf());
  EXPECT_FALSE(creature->isAttacking);
  EXPECT_TRUE(creature->BoardPiece()->allowTileFalling);
}

}  // namespace
