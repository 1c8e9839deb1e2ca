/*
 * Checks configuration assets against the constants, ranges and step rules that board code relies
 * on. The first three tests read shared assets, so a change to the data alone can fail them. The
 * last one builds its own frame and checks only the arithmetic of cutting strips.
 */
#include "engine/assets/Assets.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"
#include "game/match3/render/camera/AspectRatioRectangle.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using BoardConfigTest = EngineTest;

TEST_F(BoardConfigTest, TheTileKindsAreWhereTheCodeExpectsThem) {
  const auto kinds = TileTypeAsset::Current();
  EXPECT_EQ(kinds->GetTileByName("TimeBomb"), TileTypeAsset::TIMEBOMB);
  EXPECT_EQ(kinds->GetTileByName("AuxiliarPanelTile"), TileTypeAsset::AUXILIAR_PANEL_TILE_TYPE);
  EXPECT_EQ(kinds->GetTileByName("SuperCharger"), TileTypeAsset::SUPER_CHARGER);
  EXPECT_EQ(kinds->GetTileByName("Splitters"), TileTypeAsset::SPLITTER_TILE_TYPE);
  EXPECT_EQ(kinds->GetTileByName("SurpriseBoxTile"), TileTypeAsset::SURPRISE_BOX_TILE);
  // A name that is not in the table gives -1 instead of an index, so callers must test the result
  // before using it.
  EXPECT_EQ(kinds->GetTileByName("colorbomb"), -1);
  for (const TileTypeClass& kind : kinds->tileNames) {
    EXPECT_THAT(kinds->families, testing::Contains(kind.family));
  }
}

TEST_F(BoardConfigTest, EveryPieceColorHasAPicture) {
  const auto colors = ColorsAsset::Current();
  // The upper limit is exclusive, and colour 0 is not required to have a picture.
  for (int color = 1; color < colors->limitBasicColors; ++color) {
    EXPECT_TRUE(colors->GetSpriteFromColor(color)) << colors->GetName(color);
  }
}

TEST_F(BoardConfigTest, ASkillTierMovesOneStepAtATimeAndStaysInRange) {
  const auto tiers = Assets::Get<PlayerSkillTierConfig>(PlayerSkillTierConfig::kAddress);
  EXPECT_EQ(tiers->GetNextSkillTier(-1, 100), 4);
  EXPECT_EQ(tiers->GetNextSkillTier(2, 100), 3);
  EXPECT_EQ(tiers->GetNextSkillTier(2, 0), 2);
  EXPECT_EQ(tiers->GetNextSkillTier(2, -100), 1);
  EXPECT_EQ(tiers->GetNextSkillTier(4, 100), 4);
  EXPECT_EQ(tiers->GetMoveAdjustment(InternalDifficultyCategory::Hard, 9), 0);
}

TEST_F(BoardConfigTest, AFrameIsCutIntoStripsFromLeftToRight) {
  AspectRatioRectangle frame(2, 5);
  frame.AddInnerRectangleTakingUpPercentageOfWidth(0.25f, "hud");
  const auto& board = frame.AddInnerRectangleTakingUpPercentageOfWidth(0.5f, "board");
  // The numbers describe a frame from -10 to 10: the first strip takes 0.25 * 20 = 5, so the
  // second starts at -5 and is 0.5 * 20 = 10 wide.
  EXPECT_FLOAT_EQ(board.GetBottomLeft().x, -5);
  EXPECT_FLOAT_EQ(board.CalculateWidth(), 10);
}

}  // namespace
}  // namespace quillmoor
