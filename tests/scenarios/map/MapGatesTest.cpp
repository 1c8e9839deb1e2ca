#include "engine/animation/Animator.h"
#include "game/map/buttons/LevelButtonRenderers.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "scenarios/map/MapTest.h"

using namespace quillmoor;

// The testers' window leads onto the Hollow map loaded on its own, with two stops placed past its
// three levels. The map sets itself up without the bay; the two stops past the levels take the
// gate's pin, which shows where the levels end: in sight, shut and locked, and a tap there opens
// nothing. The camera may go as far as the last gate.
TEST_F(MapTest, PastItsOwnLevelsTheMapShowsGatesThatStayShut) {
  ReachTheWorld();
  OpenTheGatesMap();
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

// With the map's three levels won, the first gate is the next stop: it stands open, as the way on
// that can be bought, the one beyond stays shut, and neither takes a tap nor lets the last level's
// pin go.
TEST_F(MapTest, OnceTheLevelsAreWonTheFirstGateStandsOpen) {
  ReachTheWorld();
  const auto save = Service::Get<MemoryCard>();
  save->planetProgression->AddProgression("Hollow", QuillmoorConstants::LEVEL_NODES);
  for (int level = 0; level < 3; ++level)
    save->planetProgression->AddOrUpdateProgression("Hollow", QuillmoorConstants::LEVEL_NODES,
                                                    level, 3, 1000);
  OpenTheGatesMap();
  Game().StepSeconds(1);
  const auto state = [this](int level) {
    return Pin(level)
        ->abtractLevelButtonRenderer->sceneObject->GetComponent<Animator>()
        ->GetCurrentStateInfo(0);
  };
  EXPECT_TRUE(state(4).IsName("Purchasable")) << state(4).name;
  EXPECT_FALSE(state(5).IsName("Purchasable")) << state(5).name;
  EXPECT_FALSE(Pin(4)->isUnlocked);
  EXPECT_FALSE(Pin(5)->isUnlocked);
  EXPECT_TRUE(Pin(4)->isActive) << "the path walked runs up to it";
  EXPECT_FALSE(Pin(5)->isActive);
  EXPECT_TRUE(Pin(3)->isUnlocked);
  Game().Tap(OnScreen(4));
  Game().StepSeconds(1);
  EXPECT_NE(TopWindow(), "NivoraPreLevelPopup");
}
