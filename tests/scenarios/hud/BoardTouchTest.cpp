/*
 * Checks that touches on the first level's screen reach the object drawn there. Cells are turned
 * into screen points by the level driver, and the game's own raycaster, or a simulated swipe or
 * tap, is tried at those points. Tiles are probed across their whole cell, then a drag and the fox
 * are tested.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// What a finger finds on the first level's screen, where the fox stands beside the board.
class BoardTouchTest : public LevelTest {
 protected:
  void SetUp() override { StartLevel("1"); }

  static Ref<SceneObject> Under(Vec2 screenPoint) {
    return BraskInputManager::Instance()->raycaster.Pick(screenPoint);
  }
  static float CellSize() {
    // Measured on screen between two neighbours in a row, so the offsets below follow the layout.
    return Length(apps::LevelDriver::ScreenPointOf({0, 1}) -
                  apps::LevelDriver::ScreenPointOf({0, 0}));
  }
};

TEST_F(BoardTouchTest, EveryPartOfEveryCellFindsItsOwnTile) {
  const auto board = Manager()->gameBoard();
  // Steps of a tenth, from -4 to 4 both ways, give 81 points per cell, up to 0.4 from the middle
  // and so short of the edge at 0.5.
  const float step = CellSize() * 0.1f;
  std::vector<std::string> strays;
  for (int row = 0; row < board->numRows; ++row) {
    for (int column = 0; column < board->numColumns; ++column) {
      const Ref<AbstractTile> tile = TileAt({row, column});
      if (!tile) continue;
      const Vec2 middle = apps::LevelDriver::ScreenPointOf({row, column});
      for (int x = -4; x <= 4; ++x) {
        for (int y = -4; y <= 4; ++y) {
          const Ref<SceneObject> found = Under(middle + Vec2(x, y) * step);
          if (!found || found->GetComponent<AbstractTile>() != tile)
            strays.push_back(
                fmt::format("{},{} found {}", row, column, found ? found->Name() : "nothing"));
        }
      }
    }
  }
  EXPECT_THAT(strays, testing::IsEmpty());
}

TEST_F(BoardTouchTest, ADownwardDragFromTheLeftOfTheFirstColumnMovesItsTile) {
  std::vector<Ref<AbstractTile>> tried;
  BoardAnimations::OnUserTrySwitchTiles.AddOwnerless(
      [&](Ref<AbstractTile> tile, Ref<AbstractTile>) { tried.push_back(tile); });
  // Starts left of the tile's middle but still inside its cell. Screen y grows upwards, so
  // subtracting a cell's height drags down.
  const Vec2 from = apps::LevelDriver::ScreenPointOf({3, 0}) - Vec2(CellSize() * 0.2f, 0);
  const Ref<AbstractTile> tile = TileAt({3, 0});
  Game().Swipe(from, from - Vec2(0, CellSize()), 0.1);
  Level().WaitForStableBoard();
  EXPECT_THAT(tried, testing::ElementsAre(tile));
}

TEST_F(BoardTouchTest, TheFoxIsFoundWhereHeStandsAndWavesWhenTapped) {
  const Ref<InGameCharacterAnimator> fox = CharacterSystem::Current()->characterAnimator;
  ASSERT_TRUE(fox);
  // The fox must be still first, or the last check could pass without the tap.
  Game().StepUntil([&] { return !fox->isAnimating; });
  const Ref<Camera> camera = Manager()->layoutCamera;
  // The height is scaled with the model, so the point stays on the body at any size.
  const Vec3 chest = fox->transform->Position() + Vec3(0, 1.3f * fox->transform->LossyScale().y, 0);
  const Vec2 point = Vec2(camera->WorldToScreenPoint(chest));
  EXPECT_EQ(Under(point), fox->sceneObject);
  Game().Tap(point);
  Game().StepSeconds(0.1);
  EXPECT_TRUE(fox->isAnimating);
}

}  // namespace
}  // namespace quillmoor
