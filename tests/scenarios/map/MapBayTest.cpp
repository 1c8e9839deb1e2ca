#include "apps/shared/level/LevelDriver.h"
#include "game/map/buttons/LevelButtonRenderers.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "scenarios/map/MapTest.h"

using namespace quillmoor;

// Next on the last map comes round to the first, and each choice is saved.
TEST_F(MapTest, TheBayFlipsThroughTheMapsAndComesRound) {
  const Ref<GizmetBayFSM> bay = ReachTheBay();
  ASSERT_GE(bay->_mapNames.size(), 3u);
  EXPECT_EQ(bay->currentMapName(), "Primary");
  const int maps = int(bay->_mapNames.size());
  for (int i = 1; i <= maps; ++i) {
    Player().Tap("Next");
    Game().Step();
    EXPECT_EQ(bay->currentMapIndex(), i % maps);
    EXPECT_EQ(Service::Get<MemoryCard>()->user->GetCurrentMap(), bay->currentMapName());
  }
  EXPECT_EQ(bay->currentMapName(), "Primary");
  Player().Tap("Previous");
  Game().Step();
  EXPECT_EQ(bay->currentMapIndex(), maps - 1);
  EXPECT_EQ(BlackBoard::Instance()->currentMap(), bay->currentMapName());
}

// On a fresh save only the first pin is active; the nodes follow the path from its start, and pins
// far from the camera shrink away. The first pin opens its level; a locked one, or one under an
// open window, does nothing.
TEST_F(MapTest, OnAFreshSaveOnlyTheFirstPinOpensItsLevel) {
  ReachTheBay();
  const Ref<MapController> map = FlyIntoTheMap();
  const auto drawer = map->pathDrawer;
  EXPECT_FLOAT_EQ(Pin(1)->transform->Position().z, 263);
  EXPECT_FLOAT_EQ(Pin(2)->transform->Position().z, 259.5f);
  EXPECT_FLOAT_EQ(Pin(3)->transform->Position().z, 256);
  EXPECT_TRUE(Pin(1)->isActive && Pin(1)->isUnlocked);
  for (int level = 2; level <= drawer->LevelCount(); ++level) {
    EXPECT_FALSE(Pin(level)->isUnlocked) << level;
    EXPECT_FALSE(Pin(level)->isActive) << level;
  }
  const Vec3 camera = map->cameraMap->transform->Position();
  for (const auto& pin : drawer->levelsButtons) {
    const float distance = Length(pin->transform->Position() - camera);
    if (distance > 51) EXPECT_LT(pin->transform->LocalScale().x, 0.01f) << pin->Name();
    if (distance < 48) EXPECT_FLOAT_EQ(pin->transform->LocalScale().x, 1) << pin->Name();
  }

  Game().Tap(OnScreen(2));
  Game().StepSeconds(1);
  EXPECT_NE(TopWindow(), "NivoraPreLevelPopup");

  Game().Tap(OnScreen(1));
  Player().WaitFor("NivoraPreLevelPopup");
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 1);
  EXPECT_TRUE(map->IsInputLock());
  int clicks = 0;
  AbstractLevelButton::OnButtonClicked.AddOwnerless([&](int) { ++clicks; });
  map->pathDrawer->GetAbstractLevelButtonFromLevelIndex(0)->OnPointerClick({});
  EXPECT_EQ(clicks, 0);
}

// A level started from the map is played as any other, and its end leads back to the village.
TEST_F(MapTest, ALevelStartedFromTheMapReturnsToTheVillage) {
  ReachTheBay();
  FlyIntoTheMap();
  Game().Tap(OnScreen(1));
  Player().Tap("NivoraPreLevelPopup/Play");
  Player().WaitForScene("3_Game");
  EXPECT_TRUE(BlackBoard::Instance()->cameFromMap || BlackBoard::Instance()->levelNumber == 1);
  apps::LevelDriver(Game()).WaitForStableBoard();
  Match3Manager::Instance()->logic->ChangeStateToWinGame();
  Player().Tap("WinPopup/Scrim");
  Player().WaitForScene("2_Metagame");
}

// Leaving the map flies the camera back to the bay while the map's scene goes; in the bay itself
// there is nothing to leave.
TEST_F(MapTest, LeavingTheMapFliesBackToTheBay) {
  const Ref<GizmetBayFSM> bay = ReachTheBay();
  bool left = false;
  bay->StartRoutine(bay->UnloadCurrentPlanet([&] { left = true; }));
  Game().Step();
  EXPECT_FALSE(left);
  FlyIntoTheMap();
  std::vector<std::string> unloaded;
  GizmetBayFSM::OnUnloadedPlanet.Add(bay,
                                     [&](const std::string& scene) { unloaded.push_back(scene); });
  bay->LeaveMap();
  EXPECT_TRUE(bay->IsFsmInUnloadingState());
  Player().WaitFor("GizmetInfoWindow/Card/Go");
  EXPECT_TRUE(bay->IsFsmInGizmetBayState());
  EXPECT_EQ(unloaded, std::vector<std::string>{"BasicMap"});
  EXPECT_FALSE(engine::Scenes::Find("BasicMap"));
  EXPECT_FALSE(MapController::Find());
}
