/*
 * Sets the auto player to work on a level without a match and on one played at changing speeds,
 * and checks by hand the watch for tiles that outstay a rainbow bomb. The auto player is judged by
 * its events, the error log or the level's outcome. The watch needs no real waiting: a test hands
 * seconds to its Update and then reads IsValid.
 */
#include "game/debug/autoplayer/TilesFreezingWhenUsingRainbowBomb.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/tiles/NormalTile.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

using AutoPlayerTest = LevelTest;

TEST_F(AutoPlayerTest, GivesUpAtTheTenthFailure) {
  Launch();
  // Hooked in before the level starts, because a shuffle could otherwise bring a match to a board
  // meant to have none.
  Match3Logic::OnLevelPreLoaded.AddOwnerless(
      [] { Manager()->boardShuffleController->BlockShuffle(Manager()); });
  StartLevel("no-move");
  ExpectError("AutoPlayer: Unable To Find Match");
  const Ref<AutoPlayer> player = Spawn("AutoPlayer")->GetComponent<AutoPlayer>();
  std::vector<std::string> events;
  player->OnGameHadError.Add(player, [&] { events.push_back("error"); });
  player->OnGameLost.Add(player, [&] { events.push_back("lost"); });
  const int errorsBefore = Log::ErrorCount();
  player->Init({});
  Game().StepSeconds(15);
  // Each of the ten failures is logged, yet the listeners hear one error and then the loss.
  EXPECT_EQ(Log::ErrorCount() - errorsBefore, 10);
  EXPECT_THAT(events, testing::ElementsAre("error", "lost"));
}

TEST_F(AutoPlayerTest, CopesWithMovingOnATimerAtChangingSpeeds) {
  StartLevel("collect-ten");
  const AutoPlayerConfig config{
      .movesType = AutoPlayerConfig::MovesType::Unlimited,
      .matchingBehavior = AutoPlayerConfig::MatchingBehavior::MatchEveryXSeconds,
      .matchInterval = 1.5f,
      .dynamicTimeScaleEnabled = true,
      .timeScaleMin = 0.5f,
      .timeScaleMax = 3};
  EXPECT_EQ(Level().Play(config).outcome, apps::LevelResult::Outcome::won);
}

TEST_F(AutoPlayerTest, AMarkedTileMayStayForFiveSeconds) {
  StartLevel("collect-ten");
  TilesFreezingWhenUsingRainbowBomb soak;
  soak.OnTileListDestroyedByEffectCreated({TileAt({0, 0})});
  soak.Update(4);
  // The first tile goes after 4 seconds, so the next 5 count for the second tile alone: at 5 it is
  // still allowed, at 5.1 no longer.
  TileAt({0, 0})->DestroyGameObject();
  Game().Step();
  soak.OnTileListDestroyedByEffectCreated({TileAt({5, 5})});
  soak.Update(5);
  EXPECT_TRUE(soak.IsValid());
  soak.Update(0.1f);
  EXPECT_FALSE(soak.IsValid());
}

TEST_F(AutoPlayerTest, IceThatAColourBombLeavesALayerLighterIsNotTakenForFrozen) {
  StartLevel("bomb-on-ice");
  TilesFreezingWhenUsingRainbowBomb soak;
  soak.Setup();
  const Ref<IceBlockerTile> ice = TileAt({1, 1}).As<IceBlockerTile>();
  ASSERT_EQ(ice->NumLayers, 2);
  Swap({2, 0}, {2, 1});
  // The bomb takes one of two layers and the same tile stays, so even 6 seconds, past the limit of
  // 5, do not make it frozen.
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->NumLayers, 1);
  EXPECT_FALSE(ice->cantBeTarget());
  EXPECT_TRUE(ice->canBeTileMatched);
  soak.Update(6);
  EXPECT_TRUE(soak.IsValid());
  soak.TearDown();
}

}  // namespace
}  // namespace quillmoor
