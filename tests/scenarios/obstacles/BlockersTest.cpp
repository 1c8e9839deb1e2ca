/*
 * Starts small scripted levels and checks how blocking tiles lose layers, let go of what they hold
 * and feed goals or the move count. Tests strike either with a real swap or with Hit, which
 * destroys whatever stands in a cell and lets the board settle. Refs taken before a strike show
 * the result: one turns false once its tile is destroyed, and one that still equals the cell's
 * tile proves the same object survived.
 */
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/obstacles/ice/MetalGemBlockerRenderer.h"
#include "game/match3/obstacles/moss/MossTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class BlockersTest : public LevelTest {
 protected:
  // The cell is looked up again at each call, so repeated hits strike whatever stands there by
  // then. One hit too many on an opened cage would land on the tile it freed.
  void Hit(Cell cell) {
    TileAt(cell)->Destroy();
    Game().StepSeconds(0.1);
    Level().WaitForStableBoard();
  }
};

TEST_F(BlockersTest, AMatchTakesOneLayerFromEachNeighbourAndFreesWhatSnowHid) {
  StartLevel("blockers");
  const auto ice = TileAt({0, 0}).As<IceBlockerTile>();
  const auto snow = TileAt({0, 1});
  const auto crate = TileAt({0, 2}).As<BlockerTile>();
  std::vector<Ref<AbstractTile>> hits;
  // The handler is registered under Manager() and writes to a local by reference, so RemoveAll
  // with the same key must run before the test returns.
  BlockerTile::OnWasBlockerHit.Add(Manager(), [&](Ref<BlockerTile> tile) { hits.push_back(tile); });
  Swap({1, 2}, {2, 2});
  BlockerTile::OnWasBlockerHit.RemoveAll(Manager());

  // Guards the range below, which reads exactly three entries. Their order is free, and later hits
  // are ignored.
  ASSERT_GE(hits.size(), 3u);
  EXPECT_TRUE(
      std::is_permutation(hits.begin(), hits.begin() + 3, TileList{ice, snow, crate}.begin()));
  EXPECT_FALSE(snow);
  // Searches all live tiles, not cell {0, 1}, so the check holds wherever the freed bomb comes to
  // rest.
  EXPECT_TRUE(std::ranges::any_of(AbstractTile::allInstantiatedTiles, [](const auto& tile) {
    return tile->tileType == TileTypeAsset::BOMB && tile->IsOnItsPiece();
  }));
}

TEST_F(BlockersTest, ASheetOfIceBecomesACageAndThenFreesItsTile) {
  StartLevel("blockers");
  const auto ice = TileAt({0, 0}).As<IceBlockerTile>();
  EXPECT_FALSE(ice->CanBeMatched());

  Hit({0, 0});
  // The first hit keeps the same ice object and only changes its state: from here it has an inner
  // tile, takes that tile's colour and can be matched.
  const auto held = ice->GetInnerTileInCage();
  ASSERT_TRUE(held);
  EXPECT_TRUE(ice->CanBeMatched());
  EXPECT_FALSE(ice->hasColateralHits);
  EXPECT_EQ(ice->tileColor, held->tileColor);

  Hit({0, 0});
  Hit({0, 0});
  // Compares identity, not kind: after three hits in all, the cell must hold the very tile that
  // the cage held, not a new one of the same colour.
  EXPECT_EQ(TileAt({0, 0}), held);
}

TEST_F(BlockersTest, AnIronCageDropsAFrameAtEachHitAndThrowsOffItsChips) {
  StartLevel("iron-gems");
  const auto cage = TileAt({0, 0}).As<IceBlockerTile>();
  ASSERT_TRUE(cage);
  const auto look =
      cage->tileGraphicController->GetRendererComponent().As<MetalGemBlockerRenderer>();
  ASSERT_TRUE(look);
  // Reads which frames are active, in array order: {true, true} is a whole cage, {true, false} one
  // that has lost a layer.
  const auto shown = [&] {
    std::vector<bool> active;
    for (const auto& layer : look->renderersArray) active.push_back(layer->ActiveSelf());
    return active;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  EXPECT_TRUE(look->particleIdle->ActiveSelf());
  EXPECT_TRUE(cage->CanBeMatched());

  const auto effects = Manager()->fxPool;
  // Read before the hit, as the baseline for both checks: the hit must add children to the pool,
  // and 3.5 seconds later the count must be back to this number.
  const int before = effects->ChildCount();
  Hit({0, 0});
  EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
  EXPECT_GT(effects->ChildCount(), before);
  Game().StepSeconds(3.5);
  EXPECT_EQ(effects->ChildCount(), before);

  // A character's power can give the layer back without a sound or a chip.
  cage->ForceChangeLayer(2);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  // Back to one layer, so that the single Hit below opens the cage. With two layers it would only
  // lose a frame, as it did above.
  cage->ForceChangeLayer(1);

  // Taken while the cage still exists, since its ref is empty after the hit.
  const auto held = cage->GetInnerTileInCage();
  Hit({0, 0});
  EXPECT_FALSE(cage);
  EXPECT_EQ(TileAt({0, 0}), held);
}

TEST_F(BlockersTest, ACageBouncesWithItsTileAsItWeakensAndAsItBreaks) {
  StartLevel("blockers");
  const auto cage = TileAt({0, 5}).As<IceBlockerTile>();
  ASSERT_TRUE(cage);
  const auto held = cage->GetInnerTileInCage();
  ASSERT_TRUE(held);
  const auto heldLook = held->tileGraphicController->GetRendererComponent();
  // Strikes the cell once, then returns the highest local y that the held tile's renderer reaches
  // in 30 frames. The maximum starts at 0, so a dip below rest doesn't count. Each call costs the
  // cage a layer, so the two calls below are also the two hits that weaken and then break it.
  const auto highestBounce = [&] {
    TileAt({0, 5})->Destroy();
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      Step(1);
      if (heldLook) highest = std::max(highest, heldLook->transform->LocalPosition().y);
    }
    Level().WaitForStableBoard();
    return highest;
  };
  EXPECT_GT(highestBounce(), 0.03f);
  EXPECT_TRUE(cage);
  EXPECT_GT(highestBounce(), 0.03f);
  EXPECT_FALSE(cage);
  ASSERT_TRUE(heldLook);
  // An exact comparison: the bounce has to end at rest, with no small offset left on the freed
  // tile.
  EXPECT_EQ(heldLook->transform->LocalPosition().y, 0);
}

TEST_F(BlockersTest, AnUnhitBlockerRegrowsUpToItsCeiling) {
  StartLevel("blockers");
  const auto crate = TileAt({0, 2}).As<BlockerTile>();
  // Regrowth is switched on and called by hand, so no turns have to be played for it.
  crate->canRegen = true;
  crate->maxRegenLayers = 3;
  crate->RegenTile();
  crate->RegenTile();
  EXPECT_EQ(crate->NumLayers, 3);
}

TEST_F(BlockersTest, MossSwallowsAPowerPieceFirstAndGivesItBack) {
  StartLevel("moss");
  // The swap is far from {3, 6}, yet moss must stand there afterwards. One hit on it then leaves a
  // bomb in the cell.
  Swap({0, 2}, {1, 2});
  ASSERT_TRUE(TileAt({3, 6}).Is<MossTile>());
  Hit({3, 6});
  EXPECT_EQ(TileAt({3, 6})->tileType, TileTypeAsset::BOMB);
}

TEST_F(BlockersTest, CakesAreCollectedAtTheBottomAndNowhereElse) {
  StartLevel("tea-time");
  const auto cake = TileAt({0, 3});
  Hit({0, 3});
  // A direct hit leaves the cake where it was. Only playing the level through, below, may collect
  // it.
  EXPECT_EQ(TileAt({0, 3}), cake);
  EXPECT_EQ(Level().Play().outcome, apps::LevelResult::Outcome::won);
}

TEST_F(BlockersTest, ABellOutlastsItsHitsUntilTheGoalHasEveryNote) {
  StartLevel("bells");
  const auto bell = TileAt({0, 0});
  for (int note = 0; note < 5; ++note) {
    // Checked before each of the five hits, so the bell must outlast four and be gone after the
    // fifth.
    ASSERT_TRUE(bell);
    Hit({0, 0});
    Game().StepSeconds(2);
  }
  EXPECT_FALSE(bell);
}

TEST_F(BlockersTest, ACarvingIgnoresMatchesAndCountsOnce) {
  StartLevel("bells");
  const auto carving = TileAt({0, 1}).As<BlockerTile>();
  const auto goal = Manager()->BoardRenderer()->GetComponentInChildren<WinCollectTiles>();
  Level().Swap({1, 2}, {2, 2});
  Game().StepSeconds(0.5);
  ASSERT_TRUE(carving);
  carving->Destroy();
  Game().StepSeconds(3);
  // The swap and the direct Destroy together may add only one, so a carving that also counted for
  // the match would fail here.
  EXPECT_EQ(goal->GetCollectedCount(), 1);
}

TEST_F(BlockersTest, AFrostCrystalSpreadsFrostAtItsThirdHit) {
  StartLevel("bells");
  const auto crystal = TileAt({5, 0});
  const auto inItsColumn = TileAt({3, 0})->BoardPiece();
  Hit({5, 0});
  Hit({5, 0});
  ASSERT_TRUE(crystal);
  // Two hits leave {3, 0}, two rows from the crystal, without frost. The third removes the crystal
  // and frosts that cell.
  EXPECT_FALSE(CarpetController::Current()->BoardPieceIsCarpeted(inItsColumn));
  Hit({5, 0});
  EXPECT_FALSE(crystal);
  EXPECT_TRUE(CarpetController::Current()->BoardPieceIsCarpeted(TileAt({3, 0})->BoardPiece()));
}

TEST_F(BlockersTest, AnExtraMovesTilePaysOnceWhenANeighbourGoes) {
  StartLevel("bells");
  const auto bonus = TileAt({2, 6});
  Hit({2, 5});
  Game().StepSeconds(2);
  EXPECT_FALSE(bonus);
  // An exact number, so a bonus paid twice fails as surely as one not paid.
  EXPECT_EQ(Manager()->LoseCondition().As<LoseMoves>()->remainingMoves(), 34);
}

TEST_F(BlockersTest, TheBoostZoneReachesTheTargeting) {
  StartLevel("bells");
  // Of the two neighbouring tiles only {4, 5} comes back, so the edge of the zone runs between
  // them.
  EXPECT_EQ(SpawnZones::Find().Confine({TileAt({4, 4}), TileAt({4, 5})}), TileList{TileAt({4, 5})});
}

}  // namespace
