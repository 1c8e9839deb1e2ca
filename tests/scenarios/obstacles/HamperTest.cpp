/*
 * Replaces the tile at {0, 0} with a hamper and follows it from a match beside it until it is
 * gone. The timing is the point: the hamper runs out of layers first, stays a moment while its
 * animator has Collected set, and only then is destroyed.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/collectibles/CollectibleSpawnerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/hampers.level, with a hamper put at 0,0 as a collection event puts them.
class HamperTest : public LevelTest {
 protected:
  Ref<CollectibleSpawnerTile> PutHamper() {
    StartLevel("hampers");
    const auto board = Manager()->BoardRenderer();
    // The prefab joins the board's list before the spawn below asks for a tile of that type.
    board->tilesPrefabs.push_back(
        Assets::Get<SceneObject>("Match3/Tiles/NVTile_CollectibleSpawner.prefab"));
    const auto old = TileAt({0, 0});
    // The cell lets go of its old tile before the object is destroyed, so that the hamper is
    // spawned into a vacant cell.
    old->BoardPiece()->RemoveTile();
    engine::Destroy(old->sceneObject);
    // The cast gives null if the spawn yields no such tile, so the caller asserts the result.
    return board
        ->SpawnSpecificTileAt({0, 0}, TileTypeAsset::Current()->GetTileByName("CollectibleSpawner"),
                              0)
        .As<CollectibleSpawnerTile>();
  }
};

TEST_F(HamperTest, WithoutAnEventAHamperIsWorthOneAndLeavesAMomentAfterItsLastHit) {
  const auto hamper = PutHamper();
  ASSERT_TRUE(hamper);
  EXPECT_EQ(hamper->value(), 1);
  const auto look =
      hamper->tileGraphicController->GetRendererComponent().As<CollectibleSpawnerBlockerRenderer>();
  ASSERT_TRUE(look);

  Level().Swap({1, 2}, {2, 2});  // Three red pieces under it.
  Game().StepSeconds(0.5);
  ASSERT_TRUE(hamper);
  // Half a second after the swap the layers are used up, but the hamper must still exist and not
  // be on its way out.
  EXPECT_LT(hamper->NumLayers, 1);
  EXPECT_FALSE(hamper->isDestroying);
  EXPECT_TRUE(look->GetComponent<Animator>()->GetBool("Collected"));
  Game().StepSeconds(0.5);
  // A second after the swap either state is right. The empty ref is tested first, so isDestroying
  // is read only on a live hamper.
  EXPECT_TRUE(!hamper || hamper->isDestroying);
  Level().WaitForStableBoard();
  EXPECT_FALSE(hamper);
}

}  // namespace
