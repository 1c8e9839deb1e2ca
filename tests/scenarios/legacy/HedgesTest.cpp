#include "engine/scene/Transform.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/legacy/growers/ZRBlockerGrowerRenderer.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/regrowth/RegrowthControllers.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/hedges.level: a block of hedges on rows 0 and 1, columns 0 to 2, with one
/// more at 2,1; a plus around 5,6. content/levels/tests/saplings.level: saplings at 1,1 1,6 6,3
/// 6,4.
class HedgesTest : public LevelTest {
 protected:
  static Ref<ZRBlockerGrowerRenderer_v2> LookAt(Cell cell) {
    const auto tile = TileAt(cell);
    return tile ? tile->GetComponentInChildren<ZRBlockerGrowerRenderer_v2>() : nullptr;
  }
  /// The one part shown.
  static Ref<SceneObject> Shown(Ref<ZRBlockerGrowerRenderer_v2> look) {
    Ref<SceneObject> shown;
    for (const auto& child : look->transform->Children()) {
      if (!child->sceneObject->ActiveSelf()) continue;
      EXPECT_FALSE(shown) << "two parts shown";
      shown = child->sceneObject;
    }
    return shown;
  }
};

TEST_F(HedgesTest, EachHedgeShowsThePartThatJoinsItToTheHedgesAroundIt) {
  StartLevel("hedges");
  Game().StepSeconds(1.1f);  // Past the delayed swaps of the shapes joined below.
  struct Case {
    Cell cell;
    const char* part;
  };
  const auto block = LookAt({0, 1});
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->initiated);
  const std::vector<std::pair<Cell, Ref<SceneObject>>> cases = {
      {{0, 0}, block->left.idle_vertex},           // right and below, and below right
      {{0, 1}, block->center.idle},                // both sides, below and both lower corners
      {{0, 2}, block->right.idle_vertex},          // left and below, and below left
      {{1, 0}, block->left.idle},                  // right only, above aside
      {{1, 1}, block->inside.idle_Down_TwoSides},  // all four sides, neither lower corner
      {{2, 1}, block->alone.idle},                 // only above
      {{4, 6}, block->alone.idle_vertex},          // only below
      {{5, 5}, block->left.idle},
      {{6, 6}, block->alone.idle},
  };
  for (const auto& [cell, part] : cases) {
    const auto look = LookAt(cell);
    ASSERT_TRUE(look) << cell.row << "," << cell.col;
    ASSERT_TRUE(part);
    EXPECT_EQ(Shown(look)->Name(), part->Name()) << cell.row << "," << cell.col;
  }
  // Lower rows stand further back, so that a hedge reaching down covers the top of the next.
  EXPECT_NEAR(LookAt({1, 1})->transform->LocalPosition().z, 0.1f, 1e-4f);
}

TEST_F(HedgesTest, LosingAHedgeBelowRedrawsTheOneAboveTwoFramesLaterAndOnceTheBoardIsStable) {
  StartLevel("hedges");
  Game().StepSeconds(1.1f);
  const auto above = LookAt({1, 1});
  EXPECT_EQ(Shown(above)->Name(), above->inside.idle_Down_TwoSides->Name());
  TileAt({2, 1}).As<BlockerTile>()->ForceTileDestroy();
  Game().StepSeconds(0.1f);
  EXPECT_EQ(Shown(above)->Name(), above->center.idle_vertex->Name())
      << "a row's middle, nothing below";
  Level().WaitForStableBoard();
  EXPECT_EQ(Shown(above)->Name(), above->center.idle_vertex->Name());
}

TEST_F(HedgesTest, TheHedgesOfALevelThatHasEndedNoLongerListenForTilesComingAndGoing) {
  StartLevel("hedges");
  const auto looks = FindComponents<ZRBlockerGrowerRenderer_v2>().size();
  ASSERT_GT(looks, 0u);
  const int created = Match3TurnDirector::OnTileCreated.Count();
  const int destroyed = Match3TurnDirector::OnAnyTileDestroyed.Count();
  EXPECT_GE(created, static_cast<int>(looks));
  EXPECT_GE(destroyed, static_cast<int>(looks));
  StartLevel("hedges");
  EXPECT_EQ(FindComponents<ZRBlockerGrowerRenderer_v2>().size(), looks);
  EXPECT_EQ(Match3TurnDirector::OnTileCreated.Count(), created);
  EXPECT_EQ(Match3TurnDirector::OnAnyTileDestroyed.Count(), destroyed);
}

TEST_F(HedgesTest, ASaplingGrowsInFromItsParentWithItsCellClosedUntilItHasLanded) {
  StartLevel("saplings");
  const auto tile = TileAt({6, 4});
  const auto look = tile->GetComponentInChildren<ZRBlockerGrowerRenderer>();
  ASSERT_TRUE(look);
  const auto piece = tile->BoardPiece().As<Match3BoardPiece>();
  const auto parent = TileAt({6, 3})->BoardPiece().As<Match3BoardPiece>();
  const Vec3 endScale = look->tileGO->transform->LocalScale();
  look->StartRoutine(look->DoGrowAnimation(parent));
  EXPECT_TRUE(look->growEffectGO->ActiveSelf());
  EXPECT_FALSE(look->tileGO->ActiveSelf());
  Game().StepSeconds(0.45f);  // The seed has landed; the sapling begins to sprout from the parent.
  EXPECT_TRUE(look->tileGO->ActiveSelf());
  EXPECT_LT(look->tileGO->transform->LocalScale().x, endScale.x);
  EXPECT_LT(look->tileGO->transform->Position().x, look->transform->Position().x);
  Game().StepSeconds(0.5f);  // About 0.9 s in all.
  EXPECT_FALSE(look->growEffectGO->ActiveSelf());
  EXPECT_NEAR(look->tileGO->transform->LocalScale().x, endScale.x, 1e-3f);
  EXPECT_NEAR(look->tileGO->transform->Position().x, look->transform->Position().x, 1e-3f);
  // The cell was let go at the end: with the sapling gone, nothing closes it.
  tile.As<BlockerTile>()->ForceTileDestroy();
  Level().WaitForStableBoard();
  EXPECT_FALSE(piece->IsBlocked());
}

TEST_F(HedgesTest, ASaplingGoingInTheMiddleOfItsGrowthLeavesItsCellOpen) {
  StartLevel("saplings");
  const auto tile = TileAt({6, 4});
  const auto look = tile->GetComponentInChildren<ZRBlockerGrowerRenderer>();
  const auto piece = tile->BoardPiece().As<Match3BoardPiece>();
  look->StartRoutine(look->DoGrowAnimation(TileAt({6, 3})->BoardPiece().As<Match3BoardPiece>()));
  ASSERT_TRUE(piece->IsBlocked());
  tile.As<BlockerTile>()->ForceTileDestroy();
  Level().WaitForStableBoard();
  EXPECT_FALSE(piece->IsBlocked());
}

}  // namespace
