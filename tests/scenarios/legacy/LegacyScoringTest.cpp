/*
 * Checks the older score system and spawner that a level can ask for. The main test follows a
 * match of five: copies of the matched tiles fly to the cell of the new power piece, and until
 * they land the cells stay closed to falling tiles and the piece cannot be moved. The last one
 * checks the drawing order of the copies.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/legacy/score/ZRScoreSystem.h"
#include "game/match3/legacy/score/ZRTriggerTilesSpawner.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/legacy-scoring.level: swapping 3,2 and 4,2 makes a row of five reds on
/// row 4, columns 0 to 4.
class LegacyScoringTest : public LevelTest {
 protected:
  static Ref<ZRTriggerTilesSpawner> Spawner() {
    return Manager()->triggerTilesSpawner.As<ZRTriggerTilesSpawner>();
  }
};

TEST_F(LegacyScoringTest, TheLevelsCharactersListPutsTheOlderScoreAndSpawnerInPlace) {
  StartLevel("legacy-scoring");
  ASSERT_TRUE(Spawner());
  EXPECT_TRUE(Manager()->scoreSystem.Is<ZRScoreSystem>());
  // The count shows that the older spawner replaces the usual one and does not sit beside it.
  EXPECT_EQ(Manager()->GetComponentsInChildren<TriggerTilesSpawner>().size(), 1u);
  EXPECT_EQ(Manager()->GetComponentsInChildren<ScoreSystem>().size(), 1u);
}

TEST_F(LegacyScoringTest, TheOtherTilesOfAFiveFlyIntoTheColourBombWhichWaitsForThemToLand) {
  StartLevel("legacy-scoring");
  const auto spawner = Spawner();
  ASSERT_TRUE(spawner);
  const auto piece = [](int col) {
    return TileAt({4, col}) ? TileAt({4, col})->BoardPiece() : nullptr;
  };
  // Keeps the cells and not their tiles, since the tiles are used up by the match.
  std::vector<Ref<Match3BoardPiece>> row;
  for (int col = 0; col < 5; ++col) row.push_back(piece(col).As<Match3BoardPiece>());
  Level().Swap({3, 2}, {4, 2});
  for (int frame = 0; frame < 300 && spawner->fakeTilesCounter == 0; ++frame)
    Game().StepSeconds(1.0 / 60);
  // Five tiles matched, and the one in the power piece's own cell needs no copy, which leaves
  // four.
  EXPECT_EQ(spawner->fakeTilesCounter, 4);
  for (const auto& cell : row) {
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->allowTileFalling);
  }
  Ref<AbstractTile> bomb;
  // The power piece has to appear while copies are still in the air, so the wait is short, at most
  // half a second.
  for (int frame = 0; frame < 30 && !bomb; ++frame) {
    Game().StepSeconds(1.0 / 60);
    const auto tile = row[2]->Tile();
    if (tile && tile->isTrigger) bomb = tile;
  }
  ASSERT_TRUE(bomb) << "a power piece at 4,2";
  EXPECT_GT(spawner->fakeTilesCounter, 0);
  EXPECT_FALSE(bomb->isTileUserMoveable) << "not while the copies fly";
  Game().StepSeconds(0.35f);
  EXPECT_EQ(spawner->fakeTilesCounter, 0);
  EXPECT_TRUE(bomb->isTileUserMoveable);
  // Once the last copy has landed, every cell of the row is open again.
  for (const auto& cell : row) EXPECT_TRUE(cell->allowTileFalling);
  Level().WaitForStableBoard();
  EXPECT_EQ(row[2]->Tile(), bomb);
}

TEST_F(LegacyScoringTest, NearerCopiesAreDrawnAboveFartherOnes) {
  StartLevel("legacy-scoring");
  const auto special = TileAt({4, 2});
  ASSERT_TRUE(special);
  // The raise fits 5 less the distance rounded to a whole number, with halves going to the even
  // one: 0.4 gives 5 - 0, 3.6 gives 5 - 4, and both 1.5 and 2.5 round to 2 and give 3. Rounding
  // halves up would make 2.5 give 2.
  const std::vector<std::pair<float, int>> cases = {{2.5f, 3}, {1.5f, 3}, {0.4f, 5}, {3.6f, 1}};
  for (const auto& [distance, raised] : cases) {
    const auto copy = SceneObject::Create("Copy");
    const auto sprite = copy->AddComponent<SpriteRenderer>();
    // Starts at 10 to show that the raise is added to the sprite's own order and does not replace
    // it.
    sprite->sortingOrder = 10;
    copy->transform->SetPosition(special->transform->Position() + Vec3{distance, 0, 0});
    ZRTriggerTilesSpawner::SetOrderByProximity(copy, special);
    EXPECT_EQ(sprite->sortingOrder, 10 + raised) << "at " << distance;
    EXPECT_EQ(sprite->sortingLayer, "TileFront");
    Destroy(copy);
  }
}

}  // namespace
