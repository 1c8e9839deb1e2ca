#include "game/economy/inventory/InventoryService.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/items/CollectibleQuestItemTracker.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/meta/CollectibleQuestItemTrackerPopup.h"
#include "game/ui/screens/meta/NotEnoughSnowflakesPopup.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/ScenarioTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

/// The story's quests in the real game, from a new player's first room.
class StoryTest : public ScenarioTest {
 protected:
  static Ref<QuestManager> Quests() { return MetaGameController::Find()->questManager; }
  static Shared<Quest> Offered(std::string_view uid) {
    const auto quests = MetaGameController::Find() ? Quests() : nullptr;
    if (!quests) return nullptr;
    for (const Shared<Quest>& quest : quests->activeQuests()) {
      if (quest->data->uid() == uid && quest->marker && quest->marker->IsActive()) return quest;
    }
    return nullptr;
  }
  /// What the bubble's buttons do.
  void Press(std::string_view uid, const char* action) {
    WaitForBubble(uid);
    Offered(uid)->marker->ExecutePoiBubbleAction(action);
    Game().StepSeconds(1);
  }
  /// Meanwhile a room prize may come up and ask to be taken.
  void WaitForBubble(std::string_view uid) {
    for (int tap = 0; tap < 60 && !Offered(uid); ++tap) {
      for (const char* label : {"Tap to collect", "Tap to continue"}) {
        if (const auto point = Onlooker::TapPoint(label)) Game().Tap(*point);
      }
      Game().StepSeconds(0.5);
    }
    Player().WaitUntil(uid, [&] { return Offered(uid) != nullptr; });
  }
  /// Taps through the lines of the quest's cinematic until the quest is done.
  void WatchUntilDone(std::string_view uid) {
    const auto save = Service::Get<MemoryCard>()->metaGame;
    const auto done = [&] {
      const auto progress = save->GetQuestProgress(uid);
      return !progress || progress->progress >= 1;
    };
    for (int tap = 0; tap < 240 && !done(); ++tap) {
      // A decoration question takes the first look.
      if (const auto choices = FindComponents<DecoChoiceUI>(); !choices.empty()) {
        choices.front()->OnDecoChoicePressed();
        Game().StepSeconds(0.5);
        if (const auto accept = Onlooker::TapPoint("MetaGameDecoChoice/Accept"))
          Game().Tap(*accept);
      } else {
        Game().Tap({640, 420});
      }
      Game().StepSeconds(0.5);
    }
    Player().WaitUntil("the quest's completion", done);
  }
  static Shared<InventoryService> Inventory() { return Service::Get<InventoryService>(); }
  void Shoot(const std::string& name) {
    if (const char* folder = std::getenv("STORY_SHOTS")) Game().Screenshot(folder + ("/" + name));
  }
};

TEST_F(StoryTest, TheFirstQuestWaitsForItsStarsAndThenOpensTheNext) {
  BootIntoTheVillage();
  WaitForBubble("VD_OpenTheDoor");
  Inventory()->SetStars(0);
  const Ref<PlayButtonUIController> play = FindComponents<PlayButtonUIController>().front();
  const Ref<Transform> home = play->transform->Parent();
  const Vec3 where = play->transform->Position();
  Press("VD_OpenTheDoor", "Select");
  Press("VD_OpenTheDoor", "Accept");
  // Too few stars: the popup brings the play button, which the bubble had put aside, in front of
  // itself and lights it up; the room's buttons stay aside.
  Player().WaitFor("NotEnoughSnowflakesPopup");
  const auto roomButtons = [] {
    return Service::Get<MetaGameObjectGroupManager>()->GetItemsInGroups<HideableComponent>(
        MetaGameObjectGroupsMask{{"MetaHud"}});
  };
  ASSERT_FALSE(roomButtons().empty());
  Player().WaitUntil("the staging", [&] { return !play->isHidden(); });
  EXPECT_TRUE(play->transform->Parent()->sceneObject->Path().ends_with(
      "NotEnoughSnowflakesPopup/ExternalItems"));
  EXPECT_TRUE(play->isHighlighted());
  EXPECT_EQ(play->transform->Position(), where);
  for (const auto& button : roomButtons()) EXPECT_TRUE(button->isHidden());
  Shoot("not-enough-stars.png");
  Player().Tap("Decline");
  Player().WaitUntilGone("NotEnoughSnowflakesPopup");
  EXPECT_TRUE(WindowManager::Instance()
                  ->FindWindow("NotEnoughSnowflakesPopup")
                  ->GetWindowComponent<NotEnoughSnowflakesPopupWindowLogic>()
                  ->hasDeclined);
  EXPECT_EQ(play->transform->Parent(), home);
  EXPECT_EQ(play->transform->Position(), where);
  EXPECT_FALSE(play->isHighlighted());
  // Nothing is charged, and the bubble is back.
  WaitForBubble("VD_OpenTheDoor");
  Player().WaitUntil("the bubble's own look", [] {
    return Offered("VD_OpenTheDoor")->currentStatus() == QuestStatus::Intro;
  });
  EXPECT_EQ(Inventory()->stars(), 0);
  for (const auto& button : roomButtons()) EXPECT_FALSE(button->isHidden());

  Inventory()->SetStars(1);
  Press("VD_OpenTheDoor", "Select");
  Press("VD_OpenTheDoor", "Accept");
  WatchUntilDone("VD_OpenTheDoor");
  WaitForBubble("VD_SweepTheFloor");
  EXPECT_EQ(Inventory()->stars(), 0);
  EXPECT_EQ(Quests()->progressionManager()->GetSpentStars(), 1);

  const auto save = Service::Get<MemoryCard>()->metaGame;
  EXPECT_EQ(save->GetLastCompletedQuestId(), "VD_OpenTheDoor");
}

TEST_F(StoryTest, ThePlayButtonOfTheStarsPopupLeadsToALevelForTheTask) {
  BootIntoTheVillage();
  WaitForBubble("VD_OpenTheDoor");
  Inventory()->SetStars(0);
  Press("VD_OpenTheDoor", "Select");
  Press("VD_OpenTheDoor", "Accept");
  Player().WaitFor("NotEnoughSnowflakesPopup");
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  Player().WaitUntilGone("NotEnoughSnowflakesPopup");
  const Ref<Window> preLevel = WindowManager::Instance()->FindWindow("NivoraPreLevelPopup");
  EXPECT_EQ(preLevel->windowViewConfiguration->Get("ScreenContext").As<ScreenContext>(),
            ScreenContext::task);
  EXPECT_FALSE(WindowManager::Instance()
                   ->FindWindow("NotEnoughSnowflakesPopup")
                   ->GetWindowComponent<NotEnoughSnowflakesPopupWindowLogic>()
                   ->hasDeclined);
  // Opened again from the map, the pre-level popup is the map's own.
  Game().PressBack();
  Player().WaitUntilGone("NivoraPreLevelPopup");
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  EXPECT_EQ(preLevel->windowViewConfiguration->Get("ScreenContext").As<ScreenContext>(),
            ScreenContext::meta);
}

TEST_F(StoryTest, ASaveWhoseQuestIsInAnotherRoomIsRelinkedIntoThatRoom) {
  BootIntoTheVillage();
  WaitForBubble("VD_OpenTheDoor");
  // As a content update might leave it: the story stands in the garden, the player in the kitchen.
  const auto save = Service::Get<MemoryCard>()->metaGame;
  save->GetAllQuestProgress().clear();
  save->SetQuestProgress("VD_GardenArrival", 0);
  save->SetLastCompletedQuest("VD_StepOutside");
  const auto chapter = Quests()->activeChapterData;
  Quests()->ClearQuests();
  Quests()->SetupChapter(chapter);
  // The replayed travel takes the player to the garden, whose quest plays by itself.
  Player().WaitUntil("the garden's own quest", [] {
    for (const Shared<Quest>& quest : Quests()->executingQuests()) {
      if (quest->data->uid() == "VD_GardenArrival") return true;
    }
    return false;
  });
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterLocation()->uid, "MillGarden");
  WatchUntilDone("VD_GardenArrival");
  WaitForBubble("VD_ClearThePath");
  EXPECT_EQ(save->GetInProgressLocationId(), "MillGarden");
}

TEST_F(StoryTest, TheLanternsOpenOnceAndAreFoundInOtherCinematics) {
  BootIntoTheVillage();
  WaitForBubble("VD_OpenTheDoor");
  // The boathouse's second arc is open: the hull was the last quest done.
  const auto save = Service::Get<MemoryCard>()->metaGame;
  save->GetAllQuestProgress().clear();
  save->SetInProgressChapter("LanternBoathouse");
  save->SetLastCompletedQuest("LB_PatchTheHull");
  const auto controller = MetaGameController::Find();
  controller->inProgressChapterId = "LanternBoathouse";
  const Task<> load =
      controller->LoadChapterAsync("LanternBoathouse", "BoathouseDay", false, nullptr);
  Player().WaitUntil("the boathouse", [&] { return load.IsDone(); });
  Inventory()->SetStars(20);

  Press("LB_LostLanterns", "Select");
  Press("LB_LostLanterns", "Accept");
  const auto opened = [&] {
    const auto progress = save->GetQuestProgress("LB_LostLanterns");
    return progress && progress->progress > 0;
  };
  for (int tap = 0; tap < 240 && !opened(); ++tap) {
    Game().Tap({640, 420});
    Game().StepSeconds(0.5);
  }
  EXPECT_FLOAT_EQ(save->GetQuestProgress("LB_LostLanterns")->progress, 0.25f);
  EXPECT_EQ(Inventory()->stars(), 18);

  // The ropes' cinematic finds the first lantern; the collection waits for the others.
  Press("LB_SortTheRopes", "Select");
  Press("LB_SortTheRopes", "Accept");
  WatchUntilDone("LB_SortTheRopes");
  WaitForBubble("LB_SandTheOars");
  EXPECT_EQ(save->GetCollectibleQuestItemState("LB_Lantern")->totalCollected, 1);
  EXPECT_FLOAT_EQ(save->GetQuestProgress("LB_LostLanterns")->progress, 0.25f);
  EXPECT_EQ(Inventory()->stars(), 16);
  EXPECT_TRUE(Quests()->executingQuests().empty());

  // What the story reported on the way: the quests begun, the travel quest's progress, the ropes'
  // quest done, the stars paid for it, and its dialogue from start to end.
  const auto progress = [](std::string category, std::string timeline) {
    return [=](const Json& event) {
      return CustomOf(event, "category") == category && event["timeline"].ToString() == timeline;
    };
  };
  EXPECT_TRUE(StepUntil([&] {
    return CollectorHas("GameProgress", progress("quest", "Start")) &&
           CollectorHas("GameProgress", progress("quest", "Update")) &&
           CollectorHas("GameProgress", progress("quest", "End")) &&
           CollectorHas("ItemAction",
                        [](const Json& event) {
                          return event["action"].ToString() == "Use" &&
                                 FirstResourceOf(event) == "snowflakes" &&
                                 CustomOf(event, "sub_category").starts_with("lb_sorttheropes");
                        }) &&
           CollectorHas("GameInteraction", [](const Json& event) {
             return event["featureId"].ToString() == "dialogue" &&
                    event["interactionType"].ToString() == "complete";
           });
  }));

  // The tracker's popup names the lantern and counts it, once its picture is in; twice over, it
  // never holds the picture twice, and lets go of it as it closes.
  const int held = Assets::HandleCount("Story_Lantern");
  for (int time = 0; time < 2; ++time) {
    FindComponents<CollectibleQuestItemTracker>(Inactive::Include).front()->OpenItemDetailsPopup();
    Player().WaitFor("CollectibleQuestItemTrackerPopup");
    Player().WaitForText("1/3");
    const auto popup = WindowManager::Instance()
                           ->FindWindow("CollectibleQuestItemTrackerPopup")
                           ->GetWindowComponent<CollectibleQuestItemTrackerPopup>();
    const std::string icon = popup->iconAssetReference().address;
    EXPECT_EQ(icon, "Story_Lantern");
    EXPECT_EQ(Assets::HandleCount(icon), held + 1);
    if (time == 0 && std::getenv("STORY_SHOTS")) {
      Game().StepSeconds(0.5);
      Shoot("lantern-tracker.png");
    }
    Game().PressBack();
    Player().WaitUntilGone("CollectibleQuestItemTrackerPopup");
    EXPECT_EQ(Assets::HandleCount(icon), held);
  }
}

}  // namespace
}  // namespace quillmoor
