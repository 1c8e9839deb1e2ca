/*
 * Plays the "snow-cones" level to check how a white cone takes a colour and then melts. The first
 * hit paints it, from the matching tile beside it or from the board when the hit has no colour,
 * and a later hit melts it. Painting and melting take game time, so the tests settle the board
 * between hits.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/match3/obstacles/snow/SnowConeTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

constexpr int kRed = 1;

class SnowConeTest : public LevelTest {
 protected:
  Ref<SnowConeTile> Cone(Cell cell) { return TileAt(cell).As<SnowConeTile>(); }
  void Settle(double seconds = 2) {
    Game().StepSeconds(seconds);
    Level().WaitForStableBoard();
  }
};

TEST_F(SnowConeTest, AWhiteConeIsSeenOnceTheBoardIsUp) {
  StartLevel("snow-cones");
  const auto cone = Cone({0, 1});
  ASSERT_TRUE(cone);
  // Keeps the highest alpha among enabled sprites, so one nearly opaque sprite is enough and none
  // at all leaves 0.
  float shown = 0;
  for (const auto& sprite : cone->GetComponentsInChildren<SpriteRenderer>()) {
    if (sprite->IsEnabled()) shown = std::max(shown, sprite->color.a);
  }
  EXPECT_GT(shown, 0.9f);
}

TEST_F(SnowConeTest, TheFirstMatchBesideItGivesItsColourAndOnlyThatColourMeltsIt) {
  StartLevel("snow-cones");
  const auto cone = Cone({0, 1});
  Swap({1, 2}, {2, 2});
  Settle();
  ASSERT_TRUE(cone);
  EXPECT_EQ(cone->currentColorCode(), kRed);

  const auto blue = TileAt({1, 3});
  // One tile is recoloured to serve both cases: 7 must leave the red cone standing, and red must
  // melt it.
  blue->tileColor = 7;
  cone->CollateralHitIfCorrectColor(blue);
  Settle();
  EXPECT_TRUE(cone);
  blue->tileColor = kRed;
  cone->CollateralHitIfCorrectColor(blue);
  Settle();
  EXPECT_FALSE(cone);
}

TEST_F(SnowConeTest, AHitWithoutColourPaintsItFromTheBoardAndASecondMeltsIt) {
  StartLevel("snow-cones");
  const auto cone = Cone({0, 5});
  cone->Destroy();
  Settle();
  ASSERT_TRUE(cone);
  EXPECT_TRUE(cone->hasChangedColors());
  // The colour comes from the board, so a range of 1 to 4 is checked instead of one value.
  EXPECT_GE(cone->currentColorCode(), 1);
  EXPECT_LE(cone->currentColorCode(), 4);
  cone->Destroy();
  Settle();
  EXPECT_FALSE(cone);
}

TEST_F(SnowConeTest, AnEffectThatPicksItPaintsItAndMeltsItASecondLater) {
  StartLevel("snow-cones");
  const auto cone = Cone({0, 5});
  cone->HitBySpecificTileDestroyEffect();
  // Stops just short of the second after which it melts, while the painted cone can still be read.
  Game().StepSeconds(0.9);
  ASSERT_TRUE(cone);
  EXPECT_NE(cone->currentColorCode(), 0);
  Settle();
  EXPECT_FALSE(cone);
}

TEST_F(SnowConeTest, AColourWithoutAPictureStillLetsItMelt) {
  StartLevel("snow-cones");
  const auto cone = Cone({0, 5});
  const auto odd = TileAt({3, 4});
  odd->tileColor = 8;
  cone->CollateralHitIfCorrectColor(odd);
  Settle(0.5);
  cone->Destroy();
  Settle();
  EXPECT_FALSE(cone);
}

}  // namespace
