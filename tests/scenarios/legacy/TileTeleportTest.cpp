/*
 * Scenario tests for tiles that change cells by teleport and for graphic copies that end with or
 * without a tile. The teleport tests build the behaviour at run time, start it with TryTeleport
 * and step frames until its callback sets a flag, then check which tile each cell holds. The copy
 * tests step until the copy ends or the board comes to rest.
 */
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/legacy/fake/GraphicFakeTiles.h"
#include "game/match3/legacy/inert/InertTiles.h"
#include "game/match3/legacy/teleport/TeleportTileBehavior.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/collect-ten.level, a plain board of seven columns and six rows.
class TileTeleportTest : public LevelTest {
 protected:
  // Hangs a new object under the active board and gives it one source and one destination cell.
  // Nothing moves until the caller runs TryTeleport.
  Ref<TeleportTileBehavior> Teleport(Cell from, Cell to, bool waitForNull) {
    const auto object = SceneObject::Create("Teleport", Manager()->ActiveBoard()->transform);
    const auto teleport = object->AddComponent<TeleportTileBehavior>();
    const auto grid = Manager()->gameBoard();
    teleport->Init({grid->Item(from), {}}, {grid->Item(to), {}}, waitForNull);
    return teleport;
  }
};

TEST_F(TileTeleportTest, ATileShrinksAwayAndGrowsAtAFreeCellInTimeWithItsLastFall) {
  StartLevel("collect-ten");
  const auto grid = Manager()->gameBoard();
  struct Case {
    float speed;
    int frames;  // Both halves.
  };
  // Both cases use the same two cells, so each pass has to leave a full, resting board for the
  // next. A faster last fall gives a shorter teleport.
  for (const Case& c : {Case{10, 6}, Case{2, 12}}) {
    const auto tile = TileAt({5, 0});
    const auto resting = TileAt({0, 6});
    resting->SetIsMoving(true);  // Passing through: the cell counts as free.
    tile->gravity->fallingSpeedBeforeStop = c.speed;
    bool finished = false;
    const auto teleport = Teleport({5, 0}, {0, 6}, false);
    ASSERT_TRUE(teleport->TryTeleport([&finished] { finished = true; }));
    EXPECT_FALSE(teleport->TryTeleport({})) << "one runs already";
    int frames = 0;
    // The cap of 120 frames stops a teleport that never finishes from hanging the test; the
    // assertion after the loop then fails.
    while (!finished && frames < 120) {
      Game().Step();
      ++frames;
    }
    ASSERT_TRUE(finished);
    // One extra frame is expected and two either way are allowed: 5 to 9 frames pass at speed 10,
    // and 11 to 15 at speed 2.
    EXPECT_NEAR(frames, c.frames + 1, 2) << "falling speed " << c.speed;
    // Tile and cell point at each other, so both directions are checked.
    EXPECT_EQ(grid->Item(0, 6)->Tile(), tile);
    EXPECT_EQ(tile->BoardPiece(), grid->Item(0, 6));
    // The source cell may have been refilled by now, so the check is only that the old tile has
    // gone from it.
    EXPECT_NE(grid->Item(5, 0)->Tile(), tile);
    EXPECT_NEAR(tile->transform->LocalScale().x, 1, 1e-4);
    EXPECT_FALSE(teleport->IsTeleporting());
    // The cell now holds the teleported tile, so the displaced one is removed by hand before the
    // board settles for the next pass.
    Destroy(resting->sceneObject);
    Destroy(teleport->sceneObject);
    Level().WaitForStableBoard();
  }
}

TEST_F(TileTeleportTest, ATileRestingAtTheDestinationIsNeverOverwritten) {
  StartLevel("collect-ten");
  const auto grid = Manager()->gameBoard();
  const auto tile = TileAt({5, 0});
  const auto resting = TileAt({0, 6});

  // Without the wait it gives up and leaves both where they are.
  bool finished = false;
  ASSERT_TRUE(Teleport({5, 0}, {0, 6}, false)->TryTeleport([&finished] { finished = true; }));
  Game().Step(3);
  EXPECT_TRUE(finished);
  EXPECT_EQ(grid->Item(5, 0)->Tile(), tile);
  EXPECT_EQ(grid->Item(0, 6)->Tile(), resting);

  // With it, it waits as long as the tile rests there.
  finished = false;
  const auto waiting = Teleport({5, 0}, {0, 6}, true);
  ASSERT_TRUE(waiting->TryTeleport([&finished] { finished = true; }));
  // Sixty frames are far more than the slow case above takes, so it is the occupied cell that
  // holds the teleport back, not its animation.
  Game().Step(60);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(waiting->IsTeleporting());
  EXPECT_EQ(grid->Item(0, 6)->Tile(), resting);
  EXPECT_EQ(grid->Item(5, 0)->Tile(), tile);
  // Nothing else changes here, so the moving flag alone must release the wait.
  resting->SetIsMoving(true);
  EXPECT_TRUE(Game().StepUntil([&finished] { return finished; }, 2));
  EXPECT_EQ(grid->Item(0, 6)->Tile(), tile);
  Destroy(resting->sceneObject);
}

TEST_F(TileTeleportTest, OnlyTilesAtRestThatCanBeAimedAtGoAndTheBeltGapToo) {
  StartLevel("collect-ten");
  const auto tile = TileAt({5, 0});
  EXPECT_TRUE(TeleportTileBehavior::IsValidTileToTeleport(tile));
  // Each flag is set alone and put back before the next, so every refusal has a single cause.
  tile->SetCantBeTarget(true);
  EXPECT_FALSE(TeleportTileBehavior::IsValidTileToTeleport(tile));
  tile->SetCantBeTarget(false);
  tile->SetIsMoving(true);
  EXPECT_FALSE(TeleportTileBehavior::IsValidTileToTeleport(tile));
  tile->SetIsMoving(false);
  EXPECT_FALSE(TeleportTileBehavior::IsValidTileToTeleport(nullptr));

  const auto gap = Instantiate(Assets::Find<SceneObject>("ZRTile_ConveyorBeltEmpty"));
  ASSERT_TRUE(gap);
  const auto gapTile = gap->GetComponent<ConveyorBeltEmptyTile>();
  ASSERT_TRUE(gapTile);
  // The flag that ruled out an ordinary tile above does not rule out the belt gap.
  gapTile->SetCantBeTarget(true);
  EXPECT_TRUE(TeleportTileBehavior::IsValidTileToTeleport(gapTile));
  Destroy(gap);
}

TEST_F(TileTeleportTest, AStolenCopyFliesToItsPointAndEndsWithoutATile) {
  StartLevel("collect-ten");
  const auto object = SceneObject::Create("Stolen");
  const auto copy = object->AddComponent<StealerGraphicFakeTile>();
  copy->Initialize(3, 0, 0, 6, false);
  int ended = 0;
  Ref<AbstractTile> deployed;
  AbstractGraphicFakeTile::OnFakeTileEnded.AddOwnerless(
      [&](Ref<AbstractGraphicFakeTile> which, Ref<AbstractTile> tile) {
        // The event is static and other copies could raise it, so only this one counts.
        if (which == copy) ++ended, deployed = tile;
      });
  int frames = 0;
  while (!ended && frames < 120) {
    Game().Step();
    ++frames;
  }
  EXPECT_EQ(ended, 1);
  // It starts out empty too, so this says something only together with the count of one above.
  EXPECT_FALSE(deployed);
  // At sixty frames a second this accepts 27 to 33 frames.
  EXPECT_NEAR(frames / 60.0, 0.5, 0.05);
  Game().Step();
  EXPECT_FALSE(object);
  // The handler has no owner and captures locals by reference, so it must be gone before they are.
  AbstractGraphicFakeTile::OnFakeTileEnded.Clear();
}

TEST_F(TileTeleportTest, ASpawnedCopyWaitingForRestPutsItsTileThereAtTheNextRest) {
  StartLevel("collect-ten");
  const auto grid = Manager()->gameBoard();
  const auto piece = grid->Item(2, 3);
  const auto old = piece->Tile();
  const auto model = TileAt({5, 0});
  const auto object = SceneObject::Create("Copy");
  // Starting at the target's own position leaves no distance to fly, so only the wait for rest
  // remains.
  object->transform->SetPosition(piece->transform->Position());
  const auto copy = object->AddComponent<SpawnerGraphicFakeTile>();
  copy->Initialize(model, piece, 6, true);
  Manager()->logic->SetIsBoardStable(false);  // As while tiles still fall.
  Game().Step(2);
  // Ready, yet the cell keeps its old tile while the board is marked unstable.
  EXPECT_TRUE(copy->isReadyToDeploy);
  EXPECT_EQ(piece->Tile(), old);
  Level().WaitForStableBoard();
  Game().Step();
  EXPECT_FALSE(object);
  ASSERT_NE(piece->Tile(), old);
  EXPECT_EQ(piece->Tile()->tileType, model->tileType);
  // The replaced tile is switched off and not destroyed: the reference still holds while its
  // object is inactive.
  EXPECT_TRUE(old);
  EXPECT_FALSE(old->sceneObject->ActiveSelf());
}

}  // namespace
