/*
 * Checks the effect that joins matched pipes into one and flies it away. A swap is played up to
 * the frame in which effects appear under the effects pool, and then time is stepped in fractions
 * of a second to catch each stage of the animation. The fixture listens to two static events and
 * records how many pipes each effect starts and finishes with. The last test skips the swap and
 * hands chosen cells straight to a fresh effect, to see how shapes are split.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/pipes/PipeEffect.h"
#include "game/match3/legacy/pipes/PipeTiles.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/joined-pipes.level: swapping 2,3 and 1,3 makes a row of three pipes; 3,7
/// and 4,7 an L of five; 7,1 and 7,0 a column of three.
class JoinedPipesTest : public LevelTest {
 protected:
  // The base set-up runs first, then the handlers are added. They capture this fixture, so they
  // must not outlive it.
  void SetUp() override {
    LevelTest::SetUp();
    PipeEffect::OnPipesMatch.AddOwnerless(
        [this](const TileList& pipes) { matched.push_back(static_cast<int>(pipes.size())); });
    PipeEffect::OnPipeEffectFinished.AddOwnerless([this](int pipes) { finished.push_back(pipes); });
  }
  // The events are static and would keep calling into a destroyed fixture, so they are emptied
  // before the base class tears down.
  void TearDown() override {
    PipeEffect::OnPipesMatch.Clear();
    PipeEffect::OnPipeEffectFinished.Clear();
    LevelTest::TearDown();
  }
  // Searches below the pool's object, so an effect that has been destroyed drops out of the next
  // call's result.
  static std::vector<Ref<PipeEffect>> Effects() {
    return Manager()->fxPool->sceneObject->GetComponentsInChildren<PipeEffect>();
  }
  /// Plays the swap as far as the frame in which its match's effects begin.
  void SwapUntilJoining(Cell from, Cell to) {
    Level().Swap(from, to);
    for (int frame = 0; frame < 600 && Effects().empty(); ++frame) Game().StepSeconds(1.0 / 60);
    ASSERT_FALSE(Effects().empty()) << "no pipe effect began";
  }

  // Pipe counts in the order the events were raised, which lets a test check which half of a split
  // spoke first.
  std::vector<int> matched, finished;
};

TEST_F(JoinedPipesTest, ARowOfThreeJoinsIntoOnePipeThatFliesToTheMovesAndIsGone) {
  StartLevel("joined-pipes");
  // Held by tile and not by cell: the third pipe starts at 2,3 and is swapped up into 1,3 to
  // complete the row.
  const TileList pipes = {TileAt({1, 1}), TileAt({1, 2}), TileAt({2, 3})};
  for (const auto& pipe : pipes) ASSERT_TRUE(pipe.Is<PipeTile_Old>());
  SwapUntilJoining({2, 3}, {1, 3});
  const auto effects = Effects();
  ASSERT_EQ(effects.size(), 1u);
  const auto effect = effects[0];
  EXPECT_EQ(matched, std::vector({3}));
  EXPECT_EQ(effect->effectOrientation, PipeEffect::PipeOrientation::Horizontal);
  EXPECT_EQ(effect->spriteRenderers.size(), 3u);
  // The effect has a fourth fake pipe for bigger matches, which must stay hidden when only three
  // are joined.
  EXPECT_FALSE(effect->fakePipes[3]->ActiveSelf());
  // The pipes sit where the tiles were, the first drawn on top.
  EXPECT_NEAR(effect->fakePipes[0]->transform->Position().x, pipes[0]->transform->Position().x,
              0.01f);
  EXPECT_NEAR(effect->transform->Position().x, pipes[1]->transform->Position().x, 0.01f);
  EXPECT_GT(effect->spriteRenderers[0]->sortingOrder, effect->spriteRenderers[2]->sortingOrder);
  // By now a matched tile may already be gone, leaving an empty reference, or still be on its way
  // out.
  for (const auto& pipe : pipes) EXPECT_TRUE(!pipe || pipe->isDestroying);

  // Pulled apart: after the pop-out and before the step-out the ends stand 0.4 further out.
  const float left = effect->fakePipes[0]->transform->LocalPosition().x;
  Game().StepSeconds(0.45f);
  EXPECT_NEAR(effect->fakePipes[0]->transform->LocalPosition().x, left - 0.4f, 0.02f);
  // The middle pipe is the centre the others move away from, so its local position stays at 0.
  EXPECT_NEAR(effect->fakePipes[1]->transform->LocalPosition().x, 0, 0.02f);

  Game().StepSeconds(3);
  EXPECT_FALSE(effect) << "gone once it has flown";
  EXPECT_EQ(finished, std::vector({3}));
  EXPECT_TRUE(Effects().empty());
}

TEST_F(JoinedPipesTest, AnLOfFiveSplitsIntoARowOfThreeAndAColumnOfTwoThatMoveApart) {
  StartLevel("joined-pipes");
  SwapUntilJoining({3, 7}, {4, 7});
  const auto effects = Effects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(matched, std::vector({2, 3})) << "the second effect raises its pipes first";
  // The order in which the pool lists the two is not relied on. The row of three is the first
  // effect, and the other holds the remaining two pipes.
  const auto first = effects[0]->pipesInEffect == 3 ? effects[0] : effects[1];
  const auto second = first == effects[0] ? effects[1] : effects[0];
  EXPECT_TRUE(first->needsDoubleEffectSeparation);
  EXPECT_EQ(first->effectB, second->sceneObject);
  EXPECT_EQ(first->effectOrientation, PipeEffect::PipeOrientation::Horizontal);
  EXPECT_EQ(second->effectOrientation, PipeEffect::PipeOrientation::Vertical);
  const Vec3 firstAt = first->transform->Position(), secondAt = second->transform->Position();
  Game().StepSeconds(0.5f);
  // Each effect moves 0.8 from where it began. The check after these two makes sure they move
  // apart and not the same way.
  EXPECT_NEAR(glm::distance(first->transform->Position(), firstAt), 0.8f, 0.02f);
  EXPECT_NEAR(glm::distance(second->transform->Position(), secondAt), 0.8f, 0.02f);
  EXPECT_GT(glm::distance(first->transform->Position(), second->transform->Position()),
            glm::distance(firstAt, secondAt));
  Game().StepSeconds(3);
  // Sorted because either effect may finish first.
  std::ranges::sort(finished);
  EXPECT_EQ(finished, std::vector({2, 3}));
}

TEST_F(JoinedPipesTest, AColumnTurnsItsPipesUpright_AndOnAWideScreenTheWholePipeLiesDown) {
  StartLevel("joined-pipes");
  SwapUntilJoining({7, 1}, {7, 0});
  const auto effect = Effects().at(0);
  EXPECT_EQ(effect->effectOrientation, PipeEffect::PipeOrientation::Vertical);
  const float before = effect->fakePipes[0]->transform->LocalEulerAngles().z;
  Game().StepSeconds(1.4f);  // Its scale step, the pipes' turn and the assembly.
  const float turned = effect->fakePipes[0]->transform->LocalEulerAngles().z;
  // Measures a turn that lowers the angle by 90 and stays right across the wrap at 360: from 0 to
  // 270 gives 0 - 270 + 360 = 90, and from 90 to 0 gives 450, which fmod brings back to 90.
  EXPECT_NEAR(std::fmod(before - turned + 360.f, 360.f), 90.f, 0.5f);
  Game().StepSeconds(0.35f);
  EXPECT_NEAR(effect->transform->LocalEulerAngles().z, 90.f, 0.5f);
}

/// Tiles of these cells as one match, for the effect to split.
TileList AtCells(const std::vector<BoardCoord>& cells) {
  TileList tiles;
  for (const auto cell : cells) tiles.push_back(apps::LevelDriver::TileAt(cell));
  return tiles;
}

TEST_F(JoinedPipesTest, ShapesSplitAsTheirLinesCross) {
  StartLevel("joined-pipes");
  struct Case {
    const char* shape;
    std::vector<BoardCoord> cells;
    std::vector<int> effects;  ///< Pipes of each, the second of a split first.
  };
  // The sizes of a split add up to the number of cells. The T of four cells has a bar of three and
  // one pipe left over, so the events read 1 and then 3.
  const std::vector<Case> cases = {
      {"straight", {{3, 2}, {3, 3}, {3, 4}}, {3}},
      {"square", {{3, 2}, {3, 3}, {4, 2}, {4, 3}}, {4}},
      {"T, bar a column", {{2, 2}, {3, 2}, {4, 2}, {3, 3}}, {1, 3}},
      {"T, bar a row", {{2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}}, {2, 3}},
      {"cross", {{3, 1}, {3, 2}, {3, 3}, {2, 2}, {4, 2}}, {2, 3}},
  };
  const auto prefab = TileAt({1, 1}).As<PipeTile_Old>()->pipeEffectPrefab;
  for (const auto& [shape, cells, sizes] : cases) {
    // The handlers go on adding to the same list, so the last case's counts must go first.
    matched.clear();
    Instantiate(prefab)->GetComponent<PipeEffect>()->InitializeEffect(AtCells(cells));
    // No frame is stepped in between, so the split and its events have to happen within
    // InitializeEffect itself.
    EXPECT_EQ(matched, sizes) << shape;
    // Clears away this case's effects and lets a moment pass, so that the next shape starts with
    // none left over.
    for (const auto& effect : Effects()) Destroy(effect->sceneObject);
    Game().StepSeconds(0.02);
  }
}

}  // namespace
