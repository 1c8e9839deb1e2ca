#include "engine/animation/Animator.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "scenarios/map/MapTest.h"

using namespace quillmoor;

namespace {

/// Back from level 3 of the main map, won for the first time or lost: the level's end has saved
/// its stars and the level context says how it went.
void ComeBackFromLevelThree(bool won) {
  const auto save = Service::Get<MemoryCard>();
  const auto progression = save->planetProgression;
  progression->AddProgression("Primary", QuillmoorConstants::LEVEL_NODES);
  for (int level = 0; level < (won ? 3 : 2); ++level)
    progression->AddOrUpdateProgression("Primary", QuillmoorConstants::LEVEL_NODES, level, 3, 1000);
  save->user->SetCurrentMap("Primary");
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->SetCurrentMap("Primary");
  context->levelNumber = 3;
  context->cameFromGame = true;
  context->isWin = won;
  context->isFarthestLevel = true;
  context->wasAlreadyCompleted = false;
}

/// Whether the camera has let go of that group of sky lanterns.
bool Released(std::string_view lanterns) {
  const Ref<SceneObject> group = SceneObject::Find(lanterns);
  return group && group->GetComponent<Animator>()->GetCurrentStateInfo().IsName("Start");
}

}  // namespace

// The stars of the level just won come in one by one, the path's newest stretch fades in over a
// second, the camera travels to the next node in a second, and that node's level opens. On the
// way it crosses the first line of sky lanterns, and lets them go.
TEST_F(MapTest, AfterAFirstWinThePathGrowsToTheNextLevelAndItOpens) {
  ReachTheWorld();
  ComeBackFromLevelThree(true);
  std::vector<int> starsShown;
  AbstractLevelButton::OnNewAnimatedStars.AddOwnerless(
      [&](int stars) { starsShown.push_back(stars); });
  double lineEnded = -1;
  LoadTheBay();
  Game().StepUntil(
      [] { return MapController::Find() && MapController::Find()->flowManager->IsRunning; });
  const Ref<MapController> map = MapController::Find();
  const double flowStarted = engine::Time::Now();
  EXPECT_EQ(starsShown, std::vector<int>{3});
  EXPECT_FLOAT_EQ(map->moveCameraBehaviour->T_CurrentDistance, 7);
  EXPECT_FALSE(Released("LanternsNear"));

  AbstractPathDrawer::OnLineAnimationEnded.AddOwnerless([&] { lineEnded = engine::Time::Now(); });
  Game().StepUntil([&] { return lineEnded > 0; });
  EXPECT_NEAR(lineEnded - flowStarted, 1, 0.05);
  EXPECT_TRUE(map->pathDrawer->transform->FindDeep("LineOnAnimationOn"));
  const double moveStarted = engine::Time::Now();
  Game().StepUntil([&] { return map->moveCameraBehaviour->T_CurrentDistance >= 10.5f; });
  EXPECT_NEAR(engine::Time::Now() - moveStarted, 1, 0.05);
  EXPECT_FLOAT_EQ(map->moveCameraBehaviour->T_CurrentDistance, 10.5f);
  Player().WaitFor("NivoraPreLevelPopup");
  EXPECT_TRUE(Released("LanternsNear"));
  EXPECT_FALSE(Released("LanternsFar"));
  EXPECT_TRUE(Pin(4)->isActive && Pin(4)->isUnlocked);
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 4);
  EXPECT_EQ(Pin(3)->Stars(), 3);
  EXPECT_TRUE(map->flowManager->IsRunning);  // Its last action never ends.
}

TEST_F(MapTest, AfterALossTheCameraRestsAtTheLevelJustPlayed) {
  ReachTheWorld();
  ComeBackFromLevelThree(false);
  LoadTheBay();
  Game().StepUntil([] {
    const auto map = MapController::Find();
    return map && map->flowManager->Initialized && !map->flowManager->IsRunning;
  });
  const Ref<MapController> map = MapController::Find();
  Game().StepSeconds(2);
  EXPECT_FLOAT_EQ(map->moveCameraBehaviour->T_CurrentDistance, 7);
  EXPECT_TRUE(Pin(3)->isActive);
  EXPECT_FALSE(Pin(4)->isUnlocked);
  EXPECT_NE(TopWindow(), "NivoraPreLevelPopup");
}
