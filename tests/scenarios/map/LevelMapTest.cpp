#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/map/LevelMapFSM.h"
#include "game/map/LevelMapSkinData.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/screens/map/LevelMapWindowLogic.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/meta/WorldTest.h"

using namespace quillmoor;

namespace {

bool TransitionIsUp() {
  return bool(Service::Get<TransitionManager>()->GetActiveTransition<ScreenTransition>());
}

Ref<LevelMapWindowLogic> MapWindow() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  return windows->currentWindow ? windows->currentWindow->windowLogic.As<LevelMapWindowLogic>()
                                : nullptr;
}

}  // namespace

// The road onto the level map and back, with the map's skin: the screen stays covered until the
// map window has its skin and says the map is ready, and the exit button leads to the village.
TEST_F(WorldTest, TheLevelMapOpensBehindTheLoadingScreenAndItsExitLeadsBack) {
  ReachTheWorld();
  const Shared<LevelMapSkinData> skin = Assets::Get<LevelMapSkinData>("LevelMapSkinData");
  ASSERT_TRUE(skin);

  int ready = 0;
  bool coveredWhenReady = false;
  WindowLogic::OnEnter.AddOwnerless([&](const std::string& id) {
    if (id != "LevelMap") return;
    MapWindow()->OnLevelMapReady.AddOwnerless([&](Ref<LevelMapWindowLogic>) {
      ++ready;
      coveredWhenReady = TransitionIsUp();
    });
  });
  KelvaneUtils::GoToLevelMapFromGameOrEvent(skin, false);
  Game().StepUntil([&] { return ready > 0 && !TransitionIsUp(); });
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Scenes::Active()->Name(), "2_LevelMap");
  EXPECT_TRUE(coveredWhenReady);
  EXPECT_EQ(MapWindow()->levelMapSkinData(), skin);
  EXPECT_TRUE(LevelMapFSM::Instance()->stateMachine()->GetState().Is<LevelMapState>());

  int exits = 0;
  LevelMapWindowLogic::OnExitButtonPressed.AddOwnerless([&] { ++exits; });
  // The map holds the input while it shows what changed; with no journey that is soon over.
  Player().WaitUntil("the map takes input", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  EXPECT_FALSE(apps::Onlooker::Sees("JourneyPlay")) << "no journey, no levels to play";
  EXPECT_FALSE(apps::Onlooker::Sees("JourneyTimer")) << "and no end to count down to";
  Player().Tap("LevelMap/Exit");
  Player().WaitForScene("2_Metagame");
  EXPECT_EQ(exits, 1);
  WaitForLoad();
}
