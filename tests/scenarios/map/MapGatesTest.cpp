#include "game/map/buttons/LevelButtonRenderers.h"
#include "game/match3/config/BlackBoard.h"
#include "scenarios/map/MapTest.h"

using namespace quillmoor;

// The testers' window leads onto the Hollow map loaded on its own, with two stops placed past its
// three levels. The map sets itself up without the bay; the two stops past the levels take the
// gate's pin, which shows where the levels end: in sight, shut and locked, and a tap there opens
// nothing. The camera may go as far as the last gate.
TEST_F(MapTest, PastItsOwnLevelsTheMapShowsGatesThatStayShut) {
  ReachTheWorld();
  WindowManager::Instance()->NavigateTo("DebugTriggerPopup");
  Player().Tap("Map gates");
  Player().WaitForScene("BasicMapGates");
  Game().StepUntil([] {
    const auto map = MapController::Find();
    return map && map->moveCameraBehaviour && map->moveCameraBehaviour->isEnable;
  });
  Game().StepSeconds(0.5);
  const Ref<MapController> map = MapController::Find();
  ASSERT_EQ(map->pathDrawer->LevelCount(), 5);
  EXPECT_EQ(BlackBoard::Instance()->currentMap(), "Hollow");
  EXPECT_FALSE(WindowManager::Instance()->currentPopup) << "the testers' window has closed";
  for (int level = 1; level <= 5; ++level) {
    const auto renderer = Pin(level)->abtractLevelButtonRenderer;
    ASSERT_TRUE(renderer) << level;
    EXPECT_EQ(bool(renderer.As<PinGateButtonRenderer>()), level > 3) << level;
    EXPECT_TRUE(Pin(level)->isVisible) << level;
    EXPECT_FLOAT_EQ(Pin(level)->transform->LocalScale().x, 1) << level;
    EXPECT_EQ(Pin(level)->isUnlocked, level == 1) << level;
  }
  EXPECT_TRUE(Pin(1)->isActive);
  EXPECT_EQ(map->pathDrawer->MaxVisibleLevelNumber(), 5);
  EXPECT_EQ(map->pathDrawer->MaxUnlockedLevelNumber(), 1);

  Game().Tap(OnScreen(4));
  Game().StepSeconds(1);
  EXPECT_NE(TopWindow(), "NivoraPreLevelPopup");
  Game().Tap(OnScreen(1));
  Player().WaitFor("NivoraPreLevelPopup");
}
