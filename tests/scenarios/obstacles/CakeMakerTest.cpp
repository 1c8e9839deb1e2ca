/*
 * Hits cake makers and records where their cakes land, and checks that a cake's particles are
 * running. A test alternates Hit, which strikes and steps briefly, with Watch, which steps frame
 * by frame and scans the board. Landings add up over the whole test, so their number is a running
 * total.
 */
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/cakes/CakeMaker.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/ZRDropRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class CakeMakerTest : public LevelTest {
 protected:
  // A maker may cover several cells. It is found by the column of the first one, and the result is
  // null if no maker matches.
  static Ref<CakeMaker> MakerAt(int column) {
    for (const auto& maker : FindComponents<CakeMaker>())
      if (maker->GetCoveredPieces().front()->BoardPosition.col == column) return maker;
    return nullptr;
  }
  /// Steps the game, noting every cake that lands and the cell that it lands on.
  void Watch(double seconds) {
    // Cakes are told apart by GUID, and the set of seen ones outlives the call. A cake is
    // therefore noted once, at the first cell where a scan finds it, even if it falls further
    // later.
    const int cake = TileTypeAsset::Current()->GetTileByName("PetitFour");
    for (double time = 0; time < seconds; time += 1.0 / 60) {
      Game().StepSeconds(1.0 / 60);
      for (const auto& piece : Manager()->BoardRenderer()->pieces) {
        const auto tile = piece ? piece->Tile() : nullptr;
        if (tile && tile->tileType == cake && !_seen.contains(tile->GetTileGUID())) {
          _seen.insert(tile->GetTileGUID());
          landings.push_back(piece->BoardPosition);
        }
      }
    }
  }
  std::vector<BoardCoord> landings;

 private:
  std::set<int> _seen;

 protected:
  // Doesn't scan the board, so a cake that lands within these 0.2 seconds is noted by the next
  // Watch.
  void Hit(const Ref<CakeMaker>& maker) {
    maker->HitCover(false);
    Game().StepSeconds(0.2);
  }
};

TEST_F(CakeMakerTest, ItBakesOnEveryThirdHitAndLeavesWithItsLastCake) {
  StartLevel("cake-makers");
  const auto maker = MakerAt(0);
  ASSERT_TRUE(maker);
  // The level starts this maker one hit short, so the first hit bakes at once and the next cake
  // takes a full three.
  EXPECT_EQ(maker->HitsRemaining(), 1);
  Hit(maker);
  Watch(2);
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_EQ(landings.front().row, 0);
  EXPECT_EQ(maker->cakesRemainingToSpawn(), 1);
  for (int hit = 0; hit < 3; ++hit) {
    // Goes through the ref, so the maker must live until the third hit. That hit bakes the last
    // cake, and the maker is gone after it.
    Hit(maker);
    Watch(0.6);
  }
  Watch(2);
  EXPECT_FALSE(maker);
  EXPECT_EQ(landings.size(), 2u);
}

TEST_F(CakeMakerTest, ACakeSparklesOnceItHasFadedIn) {
  StartLevel("tea-time");
  const auto cake = TileAt({0, 3});
  ASSERT_TRUE(cake);
  const auto look = cake->tileGraphicController->GetRendererComponent().As<ZRDropRenderer>();
  ASSERT_TRUE(look);
  // No time is stepped after StartLevel, so the particles must already be active when it returns.
  ASSERT_EQ(look->particleArray.size(), 1u);
  ASSERT_TRUE(look->particleArray[0]);
  EXPECT_TRUE(look->particleArray[0]->ActiveSelf());
}

}  // namespace
