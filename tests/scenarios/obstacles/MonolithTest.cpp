/*
 * Plays the "monoliths" level and drives its monoliths by calling HitMonolith directly.
 * HitsRemaining counts down with the hits, and the hit that completes the count starts a spawn
 * that runs over game time, so the tests step the game before reading its outcome. Spawned tiles
 * are found through the global list of instantiated tiles, by flag, colour or type, and sounds by
 * polling the audio sources.
 */
#include <set>

#include "engine/audio/AudioSource.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/monolith/Monolith.h"
#include "game/match3/obstacles/monolith/MonolithRenderer.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/ZRNormalRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class MonolithTest : public LevelTest {
 protected:
  // Identifies a monolith by the column of the first piece it covers, looking under the board
  // renderer first and then among all components. Each monolith must cover at least one piece,
  // because front() is read; a column without a match gives null.
  static Ref<Monolith> At(int column) {
    for (const auto& monolith : Manager()->BoardRenderer()->GetComponentsInChildren<Monolith>())
      if (monolith->GetCoveredPieces().front()->BoardPosition.col == column) return monolith;
    for (const auto& monolith : FindComponents<Monolith>())
      if (monolith->GetCoveredPieces().front()->BoardPosition.col == column) return monolith;
    return nullptr;
  }
  static int Sent() {
    return static_cast<int>(std::ranges::count_if(
        AbstractTile::allInstantiatedTiles,
        [](auto tile) { return tile && tile->isMonolithSpawned && tile->tileColor == 1; }));
  }
};

TEST_F(MonolithTest, ItFiresOnTheHitThatChargesItAndStartsOverAtItsFullCount) {
  StartLevel("monoliths");
  const auto red = At(0);
  ASSERT_TRUE(red);
  // The level starts this one at 2, below its full count of 3, so the 3 read after firing proves a
  // refill and not a return to the starting value.
  EXPECT_EQ(red->HitsRemaining(), 2);
  red->HitMonolith(TrayHitDirection::None);
  EXPECT_EQ(red->HitsRemaining(), 1);
  EXPECT_FALSE(red->isSpawningTiles());
  red->HitMonolith(TrayHitDirection::None);
  EXPECT_TRUE(red->isSpawningTiles());
  EXPECT_EQ(red->HitsRemaining(), 3);
  int sent = 0;
  // At most 240 steps of 1/60 second, so four seconds, are allowed. The peak is kept because the
  // count may fall again before spawning ends.
  for (int frame = 0; frame < 240 && red->isSpawningTiles(); ++frame) {
    Game().StepSeconds(1.0 / 60);
    sent = std::max(sent, Sent());
  }
  EXPECT_FALSE(red->isSpawningTiles());
  EXPECT_EQ(sent, 3);
  EXPECT_TRUE(red);
}

TEST_F(MonolithTest, TheMintOneChargesPiecesThatMatchWithTheirColourAndLookCharged) {
  StartLevel("monoliths");
  const auto mint = FindComponents<Monolith>();
  const auto found =
      std::ranges::find_if(mint, [](auto stone) { return stone->tileColorToSpawn() == 3; });
  ASSERT_NE(found, mint.end());
  (*found)->HitMonolith(TrayHitDirection::None);
  Game().StepSeconds(3);
  std::vector<Ref<AbstractTile>> charged;
  for (const auto& tile : AbstractTile::allInstantiatedTiles) {
    if (tile && tile->tileType == TileTypeAsset::SUPER_CHARGER) charged.push_back(tile);
  }
  ASSERT_EQ(charged.size(), 2u);
  for (const auto& tile : charged) {
    EXPECT_EQ(tile->tileColor, 3);
    const auto look = tile->tileGraphicController->GetRendererComponent().As<ZRNormalRenderer>();
    ASSERT_TRUE(look && look->superChargerVisual);
    EXPECT_TRUE(look->superChargerVisual->ActiveSelf());
  }
}

TEST_F(MonolithTest, ItsHitsAndItsSpawnsAreHeard) {
  StartLevel("monoliths");
  std::set<std::string> heard;
  const auto listen = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      // Sources are polled on each of the 30 steps, since a short clip could end between two
      // reads. The set drops repeats.
      for (const auto& source : FindComponents<AudioSource>()) {
        if (source->IsPlaying() && source->Clip()) heard.insert(source->Clip()->name);
      }
      Step(1);
    }
  };
  At(0)->HitMonolith(TrayHitDirection::None);
  listen();
  At(0)->HitMonolith(TrayHitDirection::None);
  listen();
  EXPECT_THAT(heard, testing::Contains(testing::StartsWith("Stone_Hit")));
  EXPECT_THAT(heard, testing::Contains(testing::StartsWith("Magic_Grow")));
}

}  // namespace
