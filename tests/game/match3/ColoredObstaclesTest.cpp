/*
 * Checks how a finder turns an obstacle and a colour into a sprite, by name and layer or by tile
 * type and colour number. The first test reads the finder held by the shared colour table; the
 * second fills a local one, so its edits stay out of that table. A filled list is usable only
 * after SetUpColoredObstacleAsset.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "game/match3/obstacles/colors/ColoredObstacleAssetFinder.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using ColoredObstaclesTest = EngineTest;

Shared<Sprite> Picture(const char* name) { return Assets::Get<Sprite>(name); }

TEST_F(ColoredObstaclesTest, TheColourTableFindsTheCratesPictures) {
  const auto finder = ColorsAsset::Current()->GetColoredObstacleAssetFinder();
  ASSERT_TRUE(finder);
  const auto kinds = TileTypeAsset::Current();
  const int crate = kinds->GetTileByName("Crate");
  ASSERT_TRUE(finder->DoesColoredObstacleAssetExist(crate));
  EXPECT_FALSE(finder->DoesColoredObstacleAssetExist(kinds->GetTileByName("Snow")));
  EXPECT_FALSE(finder->DoesColoredObstacleAssetExist(-1));
  EXPECT_EQ(finder->GetAssetSprite(crate, 1), Picture("CrateColor_Red"));
  // Layers count from 0, so 1 is the second picture in the blue list.
  EXPECT_EQ(finder->GetColoredObstacleAsset("Crate", "Blue", 1), Picture("Crate_2"));
  // A layer past the colour's list has no picture.
  EXPECT_FALSE(finder->GetColoredObstacleAsset("Crate", "Blue", 3));
}

TEST_F(ColoredObstaclesTest, AColourWithoutPicturesHasNoneAndASecondSetUpKeepsTheFirstColours) {
  ColoredObstacleAssetFinder finder;
  ColoredObstacleAsset& entry = finder._colorObstacleList.emplace_back();
  entry._coloredObstacleName = "Crate";
  entry._greenColors = {Picture("CrateColor_Green")};
  finder.SetUpColoredObstacleAsset();
  EXPECT_FALSE(finder.GetColoredObstacleAsset("Crate", "Red", 0));
  EXPECT_EQ(finder.GetColoredObstacleAsset("Crate", "Green", 0), Picture("CrateColor_Green"));
  EXPECT_FALSE(finder.GetColoredObstacleAsset("Snow", "Green", 0));

  const int crate = TileTypeAsset::Current()->GetTileByName("Crate");
  // The number lookup agrees with the name lookup: 2 leads to the green list and 1 to the red one,
  // which is empty here.
  EXPECT_EQ(finder.GetAssetSprite(crate, 2), Picture("CrateColor_Green"));
  EXPECT_FALSE(finder.GetAssetSprite(crate, 1));

  // The second set-up picks up the new name, so "Bell" is found and "Crate" is not. The colour
  // lists stay as the first set-up read them, so the added red picture is not seen.
  finder._colorObstacleList.front()._redColors = {Picture("CrateColor_Red")};
  finder._colorObstacleList.front()._coloredObstacleName = "Bell";
  finder.SetUpColoredObstacleAsset();
  EXPECT_FALSE(finder.GetColoredObstacleAsset("Crate", "Green", 0));
  EXPECT_FALSE(finder.GetColoredObstacleAsset("Bell", "Red", 0));
  EXPECT_EQ(finder.GetColoredObstacleAsset("Bell", "Green", 0), Picture("CrateColor_Green"));
}

}  // namespace
}  // namespace quillmoor
