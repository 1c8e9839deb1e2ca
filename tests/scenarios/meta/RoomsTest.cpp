/*
 * Plays the story world from a new player's arrival and checks its progress meter, room cameras,
 * trigger bubbles, level button and the ways between rooms. Each test begins with ReachTheWorld
 * and then works on the live game's own controllers, services and interface. Loads, glides, popups
 * and fades take many frames, so a test starts one, waits for a condition that shows it is over,
 * and only then reads the result. Tests that need another room go through Load, which returns once
 * the new room is ready and uncovered.
 */
#include "apps/shared/Progress.h"
#include "engine/assets/Assets.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/meta/progression/RoomProgressionManagerStates.h"
#include "game/meta/progression/UpdateProgressAndGrantRewardsAsyncOperation.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"
#include "game/meta/progression/meter/RoomProgressionMeterPrize.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/travel/Travel.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTriggerData.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/LoadingTransitions.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

/// A room of two prizes that come with stars 3 and 6.
class TwoPrizeRoom : public Object, public IProgressDataProvider {
 public:
  TwoPrizeRoom() {
    track = MakeShared<RoomRewardProgressionData>();
    // The order matters: index 0 is the prize at 3 stars and index 1 the one at 6, and the test
    // below relies on those indices.
    for (const int threshold : {3, 6}) {
      const auto reward = MakeShared<RoomReward>();
      reward->NumberOfStarsSpentToUnlockReward = threshold;
      reward->RewardToGrant = Assets::Get<RewardData>("Reward_ChestBronze");
      track->roomRewardDatas.push_back(reward);
    }
  }
  const std::string& uid() const override { return _uid; }
  std::string GetDisplayName() const override { return "Two prizes"; }
  Shared<RoomRewardProgressionData> GetProgressionData() const override { return track; }
  // Equal to the last threshold, so the second chest belongs at the very end of the bar and the
  // first at its middle.
  int GetTotalNumberOfStars() const override { return 6; }
  ChapterType GetSourceMetaType() const override { return ChapterType::StoryRoom; }

  Shared<RoomRewardProgressionData> track;
  std::string _uid = "TwoPrizeRoom";
};

/// The rooms of the story world as a new player reaches them.
class RoomsTest : public WorldTest {
 protected:
  /// Loads as a button does, and waits until the load is over.
  void Load(std::string chapter, std::string location) {
    const Task<> load = MetaGameController::Find()->LoadChapterAsync(
        std::move(chapter), std::move(location), false, nullptr);
    Player().WaitUntil("the load", [&] {
      const auto controller = MetaGameController::Find();
      // The controller is not touched until the task is done. A finished task is not enough by
      // itself: the loading stage must be over too, and no screen transition may be left to cover
      // the room and take the next tap.
      return load.IsDone() &&
             controller->loadingStage() == MetaGameController::ChapterLoadingStage::Finished &&
             !Service::Get<TransitionManager>()->GetActiveTransition<ScreenTransition>();
    });
  }
};

TEST_F(RoomsTest, ASpendToAThresholdFillsTheMeterAndGrantsItsPrizeOnce) {
  ReachTheWorld();
  const auto meter = FindComponent<RoomProgressionMeter>();
  ASSERT_TRUE(meter);
  // The test's own manager works over the game's real save and reward services, so the spend and
  // the grant take the usual path while the track stays small and known.
  const auto manager =
      MakeShared<RoomProgressionManager>(Service::Get<MemoryCard>(), Service::Get<RewardService>());
  manager->LoadProgressDataProvider(MakeShared<TwoPrizeRoom>());
  EXPECT_EQ(meter->roomProgressionManager(), manager);  // Bound as the track came up.
  EXPECT_EQ(meter->roomProgressBar()->meterPrizes().size(), 2u);

  // Three stars land exactly on the first threshold, the edge at which the prize must already be
  // granted.
  const auto spend = ProgressSpendOperation::Start(
      nullptr, Service::Get<MemoryCard>(), Service::Get<RewardService>(), manager, 3, nullptr);
  // This state comes before the popup is seen, so the checks that follow read the meter and the
  // manager while the prize is still being handed over.
  Player().WaitUntil("the prize popup", [&] {
    return manager->stateMachine()->GetState().Is<GrantRewardRoomProgressionManagerState>();
  });
  EXPECT_FALSE(meter->roomProgressionMeterAnimator()->isCollapsed);
  // 3 stars spent of 6 fill half the bar.
  EXPECT_FLOAT_EQ(meter->roomProgressBar()->curValue, 0.5f);
  EXPECT_EQ(manager->GetNextPrizeIndex(), 1);
  EXPECT_EQ(manager->rewardStatus, RewardStatus::ProcessedAndSucceeded);
  Player().WaitUntil("the popup to show",
                     [] { return bool(WindowManager::Instance()->currentPopup); });
  // One tap may not be enough to dismiss the popup, so taps go on until the spend completes or no
  // popup is left. The wait below covers a spend that ends a little after its popup.
  while (!spend->IsCompleted() && WindowManager::Instance()->currentPopup) {
    Game().Tap({200, 300});
    Game().StepSeconds(0.5);
  }
  Player().WaitUntil("the spend's end", [&] { return spend->IsCompleted(); });
  // Index 0 is the prize at 3 stars, the one threshold this spend reached.
  EXPECT_EQ(spend->GetResult()->grantedReward, manager->GetRoomReward(0));
  EXPECT_EQ(manager->GetNextPrizeIndex(), 1);  // Once only.

  Game().StepSeconds(6);  // An untouched meter folds away.
  EXPECT_TRUE(meter->roomProgressionMeterAnimator()->isCollapsed);
}

TEST_F(RoomsTest, TheMeterOpensClearOfTheCoinCounter) {
  ReachTheWorld();
  const auto meter = FindComponent<RoomProgressionMeter>();
  ASSERT_TRUE(meter);
  // Measures anew at each call, as the meter moves from frame to frame; of several objects with
  // the name, the first is taken.
  const auto screenRectOf = [](std::string_view name) {
    return Onlooker::Find(name).at(0)->GetComponent<RectTransform>()->ScreenRect();
  };
  // Taken once, before the meter opens, and used as the fixed obstacle for the whole movement.
  const Rect plus = screenRectOf("Coins/Plus");
  meter->roomProgressionMeterAnimator()->Expand();
  for (int frame = 0; frame < 60; ++frame) {  // The accordion overshoots on its way.
    Game().Step();
    // Looking at the resting place alone would miss an overlap in passing. The assert stops at the
    // first frame that touches, so its message tells when that happened.
    ASSERT_FALSE(screenRectOf("RoomMeter/Back").Overlaps(plus)) << "frame " << frame;
  }
  // Without this, a meter that never opened would pass the loop above.
  EXPECT_FALSE(meter->roomProgressionMeterAnimator()->isCollapsed);
}

// The room's track can come up while the meter is open (a returning player) or folded (a new one,
// whose room loads after the meter has folded); either way its chests stand where their stars are.
TEST_F(RoomsTest, TheMetersChestsStandAlongTheOpenBarAtTheirStars) {
  ReachTheWorld();
  const auto meter = FindComponent<RoomProgressionMeter>();
  ASSERT_TRUE(meter && meter->roomProgressionManager());
  const auto manager = meter->roomProgressionManager();
  const auto animator = meter->roomProgressionMeterAnimator();
  for (const bool folded : {false, true}) {
    SCOPED_TRACE(folded ? "set up folded" : "set up open");
    if (folded)
      animator->ForceCollapsed();
    else
      animator->ForceExpanded();
    // Init sets the chests up again while the meter is in the forced state. A setup that measured
    // the folded bar would leave them crowded together once it opens, which is what the folded
    // round looks for.
    meter->Init();
    animator->Expand();
    // The bar and its chests are measured after the opening has settled, since both move during
    // it.
    Game().StepSeconds(1);
    ASSERT_FALSE(animator->isCollapsed);

    const Rect bar = meter->roomProgressBar()->GetComponent<RectTransform>()->ScreenRect();
    const auto& prizes = meter->roomProgressBar()->meterPrizes();
    const auto& rewards = manager->GetRoomRewardProgressionData()->roomRewardDatas;
    ASSERT_EQ(prizes.size(), rewards.size());
    for (size_t i = 0; i < prizes.size(); ++i) {  // From the last reward to the first.
      // The two lists run in opposite orders: with two rewards, prizes[0] belongs to rewards[1]
      // and prizes[1] to rewards[0].
      const auto& reward = rewards[rewards.size() - 1 - i];
      const float stars = float(reward->NumberOfStarsSpentToUnlockReward);
      // A chest's share of the bar is its share of the room's stars: on a bar that starts at 100
      // and is 300 wide, 3 stars of 6 stand at 100 + 300 * 3 / 6 = 250.
      const float expected = bar.x + bar.width * stars / float(manager->GetTotalStars());
      EXPECT_NEAR(prizes[i]->GetRectTransform()->ScreenRect().Center().x, expected, 2)
          << "the chest at " << stars << " stars";
    }
  }
}

TEST_F(RoomsTest, TheRoomsCameraRegistersAndGlidesToATrigger) {
  const auto controller = ReachTheWorld();
  const auto camera = MetaCamera::Get();
  ASSERT_TRUE(camera);
  // The position is a single number along the camera's range, not a point in the world. It starts
  // at 0.5 and has to pass 0.9 for the back door.
  EXPECT_FLOAT_EQ(camera->currentPosition(), 0.5f);
  const auto trigger = controller->poiManager->GetTrigger("MK_BackDoor");
  ASSERT_TRUE(trigger);
  const Task<float> glide = MetaCamera::MoveToTarget(trigger->transform);
  Player().WaitUntil("the glide", [&] { return bool(glide.IsDone()); });
  EXPECT_GT(camera->currentPosition(), 0.9f);
  // The task's result may be read here because the wait above ended on IsDone.
  EXPECT_GT(glide.Result(), 0);
}

TEST_F(RoomsTest, EveryKindOfBubbleStandsOverItsTrigger) {
  const auto controller = ReachTheWorld();
  const auto trigger = controller->poiManager->GetTrigger("MK_Oven");
  ASSERT_TRUE(trigger);
  for (const PoiType type : {PoiType::Free, PoiType::StarCost, PoiType::Travel,
                             PoiType::LookExamine, PoiType::TravelQuest, PoiType::Redeco,
                             PoiType::VastmarkEstatePurchase, PoiType::VastmarkEstateRedeco}) {
    const auto bubble = controller->poiBuilder->CreatePoi(type, trigger);
    ASSERT_TRUE(bubble) << EnumName(type);
    const auto configurator = MakeShared<PoiBubbleConfigurator>();
    configurator->cost = 3;
    // The look arrives over some frames, so the switch to the standard interface has to wait until
    // the setup is done.
    const Task<bool> setup = bubble->SetupWithConfigurator(configurator);
    Player().WaitUntil("the look", [&] { return setup.IsDone(); });
    EXPECT_TRUE(setup.Result());
    bubble->SwitchToStandardUI();
    std::vector<std::string> actions;
    // Listening starts before the outro, and what is heard goes into a list. Comparing the whole
    // list, not just its last entry, also catches a stray action sent while the bubble was merely
    // standing there.
    bubble->OnPoiBubbleAction.AddOwnerless([&](std::string action) { actions.push_back(action); });
    Game().StepSeconds(0.5);
    bubble->ExecuteUIOutro();
    Player().WaitUntil("the outro", [&] { return !actions.empty(); });
    EXPECT_EQ(actions, std::vector<std::string>{"Exit"}) << EnumName(type);
    // Let go before the next kind is created over the same trigger.
    bubble->Release();
  }
}

TEST_F(RoomsTest, InEveryRoomABubbleStandsWhereItsTriggerIsSeen) {
  ReachTheWorld();
  const std::vector<std::pair<std::string, std::string>> rooms = {
      {"VaruriDirazo", "MillKitchen"},      {"VaruriDirazo", "MillGarden"},
      {"LanternBoathouse", "BoathouseDay"}, {"OwlbellLibrary", "LibraryHall"},
      {"OwlbellLibrary", "BellTower"},      {"VastmarkEstate", ""}};
  for (const auto& [chapter, location] : rooms) {
    Load(chapter, location);
    Game().StepSeconds(2);
    // Looked up again after each load, together with its bubble camera, instead of being kept from
    // the room before.
    const auto controller = MetaGameController::Find();
    const auto bubbleCamera = controller->poiBuilder->poiCamera();
    ASSERT_TRUE(bubbleCamera);
    int seen = 0;
    for (const auto& trigger : FindComponents<PoiTrigger>()) {
      const auto bubble = controller->poiBuilder->CreatePoi(PoiType::Free, trigger);
      ASSERT_TRUE(bubble) << trigger->eventId;
      const Task<bool> setup = bubble->SetupWithConfigurator(MakeShared<PoiBubbleConfigurator>());
      Player().WaitUntil("the look", [&] { return setup.IsDone(); });
      bubble->SwitchToStandardUI();
      // Gives the bubble frames in which to take its place before it is measured.
      Game().Step(2);
      const auto config = bubble->poiBubbleToScreenPositionConfiguration;
      // The trigger is seen by the world's camera and the bubble by a camera of its own, so their
      // world positions cannot be compared directly. Each is projected by its own camera, and the
      // two screen points must agree.
      const Vec3 wanted =
          config->worldCamera()->WorldToScreenPoint(config->trackedTargetPosition());
      // The bubble is held by its interface, which is not itself a component, so a cast across to
      // Component is needed to reach its transform.
      const auto node = Ref<Component>(dynamic_cast<Component*>(bubble.get()));
      const Vec3 shown = bubbleCamera->WorldToScreenPoint(node->transform->Position());
      // A bubble pushed back into the view shrinks; one that is not stands on its point.
      if (node->transform->LocalScale().x > 0.99f) {
        // Bubbles that were pushed back into the view are left out, as they are meant to stand
        // away from their triggers.
        ++seen;
        EXPECT_NEAR(shown.x, wanted.x, 2) << location << " " << trigger->eventId;
        EXPECT_NEAR(shown.y, wanted.y, 2) << location << " " << trigger->eventId;
      }
      bubble->Release();
    }
    // Guards against an empty pass: if no bubble stood at full size, nothing in this room would
    // have been compared.
    EXPECT_GT(seen, 0) << chapter << " " << location;
  }
}

TEST_F(RoomsTest, PlayAsksForALifeAndAfterTheLastLevelSaysThereAreNoMore) {
  ReachTheWorld();
  const auto inventory = Service::Get<InventoryService>();
  while (inventory->currentLives() > 0) inventory->ConsumeLife();
  // With no lives left, the level button has to answer with the popup and not with a level.
  Player().Tap("Level 1");
  Player().WaitFor("NivoraOutOfLivesPopup");
  Game().PressBack();
  Player().WaitUntilGone("NivoraOutOfLivesPopup");

  // Lives are given back first, so that what stops the player at the end is the lack of levels and
  // not of lives.
  inventory->GainLives(5);
  // Counted from the map's own configuration, so the test still reaches the end when levels are
  // added or removed.
  const int levels =
      LevelDataController::GetCoreLevelsCount(GameManager::Instance()->mapConfig, "Primary");
  apps::WinTheFirstLevels(levels);
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraOutOfLevelsPopup");
}

// The lake walk's camera rides along a track: it keeps to the track and does not drift.
TEST_F(RoomsTest, TheLakeWalksCameraStaysOnItsTrack) {
  ReachTheWorld();
  Load("OwlbellLibrary", "LakeWalk");
  const Ref<VirtualCamera> hub = VirtualCamera::Highest();
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->sceneObject->Name(), "Hub");
  const Vec3 shown = hub->transform->Position();
  Game().StepSeconds(1);
  // Two readings a second apart show that the camera is not moving.
  EXPECT_LT(glm::distance(hub->transform->Position(), shown), 0.01f);
  // A camera that had run far off before the first reading could stand still there and pass the
  // check above; this bounds its distance from the world's origin.
  EXPECT_LT(glm::length(shown), 20.f);
}

TEST_F(RoomsTest, TheBoathouseLooksOutOverTheLakeAndBackAndOffersTheWayHome) {
  ReachTheWorld();
  // The button is hidden at this point, so the search has to include inactive objects. The same
  // reference is used after both loads below, which means the button has to outlive the room it
  // was found in.
  const auto returnButton = FindComponent<ReturnToRoomController>(Inactive::Include);
  ASSERT_TRUE(returnButton);
  EXPECT_TRUE(returnButton->isHidden());  // In the room in progress.
  Load("LanternBoathouse", "BoathouseDay");
  TakeTheWelcomeReward();  // A chapter after the one in progress opens as a new room.
  EXPECT_FALSE(returnButton->isHidden());  // Another chapter's room.
  // It steps aside with the room's other buttons, as for a cinematic, and comes back with them.
  const auto groups = Service::Get<MetaGameObjectGroupManager>();
  // The button is not addressed directly: the call goes to the MetaHud group, so it also proves
  // that the button belongs there.
  groups->ExecuteActionOnGroups<IHideable>({{"MetaHud"}}, {},
                                           [](auto hideable) { hideable->Hide(); });
  EXPECT_TRUE(returnButton->isHidden());
  groups->ExecuteActionOnGroups<IHideable>({{"MetaHud"}}, {},
                                           [](auto hideable) { hideable->Show(); });
  EXPECT_FALSE(returnButton->isHidden());

  Player().Tap("LookOut");
  Player().Tap("LookOut");  // A second tap during the fade changes nothing.
  Player().WaitUntil("the view over the lake", [] {
    const auto shown = VirtualCamera::Highest();
    return shown && shown->sceneObject->Name() == "LakeView";
  });
  Player().Tap("LookBack");
  Player().WaitUntil("the room again", [] {
    const auto shown = VirtualCamera::Highest();
    return shown && shown->sceneObject->Name() == "Hub";
  });
  Player().Tap("ReturnToRoom/Button");
  Player().WaitUntil("the mill's kitchen", [] {
    const auto controller = MetaGameController::Find();
    // There may be no visited room while the way home is under way, hence the null check. The
    // stage is asked for as well, since the room's name alone does not show that its load is over.
    const auto room = controller->lastVisitedChapterLocation();
    return room && room->uid == "MillKitchen" &&
           controller->loadingStage() == MetaGameController::ChapterLoadingStage::Finished;
  });
  Game().StepSeconds(1);
  // The kitchen is the room in progress again, so there is nowhere to return to.
  EXPECT_TRUE(returnButton->isHidden());
}

// The look-out buttons stand under a tutorial's dark layer, as the room's other buttons do: while
// the owl speaks, a tap on one is held.
TEST_F(RoomsTest, TheBoathousesLookOutButtonsStandUnderATutorialsDarkLayer) {
  ReachTheWorld();
  Load("LanternBoathouse", "BoathouseDay");
  TakeTheWelcomeReward();
  TutorialLoader::OfGame()->LoadTutorial("45", TutorialTrigger::TriggerType::MinLevelReached);
  // The tap below proves something only once the tutorial is up, and its text on the screen is the
  // sign of that.
  Player().WaitForText(Localized("tutorial_estate_open"));
  const auto lookOut = Onlooker::Find("LookOut");
  ASSERT_FALSE(lookOut.empty());
  const std::optional<Vec2> point = Onlooker::PointOf(lookOut.front());
  ASSERT_TRUE(point);
  // A plain tap at the button's place on the screen goes to whatever lies on top there, which is
  // the point of the test.
  Game().Tap(*point);
  // Leaves time for the fade to the lake: had the button taken the tap, the highest camera would
  // by now be LakeView and not Hub.
  Game().StepSeconds(1.5);
  const auto shown = VirtualCamera::Highest();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->sceneObject->Name(), "Hub");
}

}  // namespace
}  // namespace quillmoor
