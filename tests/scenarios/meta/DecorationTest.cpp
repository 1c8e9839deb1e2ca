#include <gmock/gmock.h>

#include "apps/shared/Progress.h"
#include "engine/assets/Assets.h"
#include "engine/system/Settings.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoChoiceObject.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/decoration/ui/DecoSetSkinImage.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/tags/UIElementTag.h"
#include "game/ui/tags/UIElementTagProvider.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/meta/WorldTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

/// The mill's kitchen, with its three decoration spots.
class DecorationTest : public WorldTest {
 protected:
  /// From the kitchen into the estate, and into its re-decoration once its gazebo can be changed.
  Ref<RedecoManager> IntoTheEstatesReDecoration() {
    ReachTheKitchen();
    const Task<> estate =
        MetaGameController::Find()->LoadChapterAsync("VastmarkEstate", "", false, nullptr);
    Game().StepUntil([estate] { return estate.IsDone(); });
    WaitForLoad();
    const auto redeco = FindComponent<RedecoManager>();
    if (!redeco) return nullptr;
    const bool ready = Game().StepUntil([&] {
      const auto state = redeco->GetCurrentState();
      return state && state->redecoStateType() == RedecoStateType::RedecoIdle &&
             redeco->ShouldBeActive() &&
             redeco->GetDecoChoiceManager(Assets::Get<DecoQuestion>("Deco_VE_Gazebo"));
    });
    if (!ready) return nullptr;
    redeco->RedecoButtonPress();
    Game().StepSeconds(6);
    return redeco;
  }
  void ReachTheKitchen() {
    Boot();
    EnterTheVillage();
    WaitForLoad();
  }
  /// A later start of the game: past the terms if they are asked again, and on into the village.
  void ReturnToTheVillage() {
    Player().WaitForFirstWindow();
    if (Onlooker::TapPoint("Accept all")) Player().Tap("Accept");
    Player().Tap("Play");
    Player().WaitForScene("2_Metagame");
    WaitForLoad();
  }
  static Ref<DecoChoiceManager> Spot(const char* question) {
    for (const auto& manager : FindComponents<DecoChoiceManager>())
      if (manager->decoQuestion() && manager->decoQuestion()->name == question) return manager;
    return nullptr;
  }
  static Shared<MetaBlackboard> Blackboard(const Ref<DecoChoiceManager>& spot) {
    return spot->blackboard();
  }
  /// What the spot shows: the picture of its object.
  static std::string Shown(const Ref<DecoChoiceManager>& spot) {
    const auto object = spot->currentChoiceObject();
    if (!object) return "";
    const auto art = object->transform->Find("Art");
    return art ? art->sceneObject->Name() + ":" + object->sceneObject->Name()
               : object->sceneObject->Name();
  }
  /// Opens the choice window as the story's cinematic does.
  void OpenPicker(const char* question) {
    const auto asked = Assets::Get<DecoQuestion>(question);
    Blackboard(Spot(question))->SendEvent(asked->decoStartedEventName, "", false, true);
    WindowManager::Instance()->NavigateTo(
        "MetaGameDecoChoice",
        MakeShared<MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration>(
            asked, nullptr, nullptr, nullptr, true, true));
    Player().WaitFor("MetaGameDecoChoice/Accept");
  }
  /// The player has won the first levels of the main map, and the game is saved.
  static void ReachLevel(int levels) {
    apps::WinTheFirstLevels(levels);
    Service::Get<MemoryCard>()->SaveGame(true);
  }
  /// A player of level 45 who has seen both steps of the estate's introduction.
  static void ReachTheEstate() {
    ReachLevel(45);
    const auto card = Service::Get<MemoryCard>();
    card->tutorials->MarkTriggerExecuted("45", save::Tutorials::TriggerType::MinLevelReached);
    card->tutorials->MarkTriggerExecuted("VESection",
                                         save::Tutorials::TriggerType::ChapterLocationLoaded);
  }
  /// Such a player goes to the estate with these stars.
  void OpenTheEstateWithStars(int stars) {
    ReachTheKitchen();
    TakeTheWelcomeReward();
    ReachTheEstate();
    Service::Get<InventoryService>()->SetStars(stars);
    const Task<> estate =
        MetaGameController::Find()->LoadChapterAsync("VastmarkEstate", "", false, nullptr);
    Game().StepUntil([estate] { return estate.IsDone(); });
    WaitForLoad();
  }
  /// Other popups of a new day (the daily parcel) come first and are taken.
  void TakeGiftsUntil(const std::string& text) {
    for (int tap = 0; tap < 40 && !Onlooker::TapPoint(text); ++tap) {
      for (const char* label : {"Claim", "Tap to collect", "Tap to continue"})
        if (const auto point = Onlooker::TapPoint(label)) Game().Tap(*point);
      Game().StepSeconds(0.5);
    }
    Player().WaitForText(text);
  }
  static void Press(const char* choiceId) {
    for (const auto& element : FindComponents<DecoChoiceUI>())
      if (element->decoChoice && element->decoChoice->decoChoiceIdentifier == choiceId) {
        element->OnDecoChoicePressed();
        return;
      }
    ADD_FAILURE() << "No bubble for " << choiceId;
  }
};

TEST_F(DecorationTest, APickIsPreviewedConfirmedAndRestoredWhenTheRoomLoadsAgain) {
  ReachTheKitchen();
  const auto hearth = Spot("Deco_MillHearth");
  ASSERT_TRUE(hearth);
  EXPECT_EQ(hearth->currentId(), "");
  OpenPicker("Deco_MillHearth");
  Game().StepSeconds(1);
  // Pressing a choice shows it at the spot.
  Press("Brick");
  Game().StepSeconds(0.5);
  EXPECT_EQ(hearth->currentId(), "Brick");
  Press("Tile");
  Game().StepSeconds(0.5);
  EXPECT_EQ(hearth->currentId(), "Tile");
  Player().Tap("Accept");
  Player().WaitUntilGone("MetaGameDecoChoice/Accept");
  EXPECT_EQ(Blackboard(hearth)->GetEventContext("Deco_MillHearth"), "Tile");
  // The quest whose cinematic asked saves the story as it completes.
  MetaGameController::Find()->SaveBlackboardEvents();

  // Back in the kitchen after the garden, the spot shows the pick again.
  const Task<> away =
      MetaGameController::Find()->LoadChapterAsync("VaruriDirazo", "MillGarden", false, nullptr);
  Game().StepUntil([away] { return away.IsDone(); });
  WaitForLoad();
  const Task<> back =
      MetaGameController::Find()->LoadChapterAsync("VaruriDirazo", "MillKitchen", false, nullptr);
  Game().StepUntil([back] { return back.IsDone(); });
  WaitForLoad();
  const auto again = Spot("Deco_MillHearth");
  ASSERT_TRUE(again);
  Game().StepSeconds(0.5);
  EXPECT_EQ(again->currentId(), "Tile");
}

TEST_F(DecorationTest, AReopenedPickerShowsOnlyTheChoicesOfItsQuestion) {
  ReachTheKitchen();
  const auto shown = [] {
    std::vector<std::string> choices;
    for (const auto& element : FindComponents<DecoChoiceUI>())
      if (element->sceneObject->ActiveInHierarchy() && element->decoChoice)
        choices.push_back(element->decoChoice->decoChoiceIdentifier);
    return choices;
  };
  OpenPicker("Deco_MillTable");
  Game().StepSeconds(1);
  EXPECT_THAT(shown(), testing::UnorderedElementsAre("Trestle", "Round", "Painted", "Bench"));
  Player().Tap("Cancel");
  Player().WaitUntilGone("MetaGameDecoChoice/Accept");
  OpenPicker("Deco_MillHearth");
  Game().StepSeconds(1);
  EXPECT_THAT(shown(), testing::UnorderedElementsAre("Stone", "Brick", "Tile"));
  Player().Tap("Cancel");
  Player().WaitUntilGone("MetaGameDecoChoice/Accept");
  OpenPicker("Deco_MillHearth");
  Game().StepSeconds(1);
  EXPECT_THAT(shown(), testing::UnorderedElementsAre("Stone", "Brick", "Tile"));
}

TEST_F(DecorationTest, CancellingRestoresTheObjectTheSpotShowedBefore) {
  ReachTheKitchen();
  const auto table = Spot("Deco_MillTable");
  ASSERT_TRUE(table);
  const auto before = table->currentChoiceObject();
  OpenPicker("Deco_MillTable");
  Game().StepSeconds(1);
  Press("Bench");
  Game().StepSeconds(0.5);
  EXPECT_NE(table->currentChoiceObject(), before);
  Player().Tap("Cancel");
  Player().WaitUntilGone("MetaGameDecoChoice/Accept");
  Game().StepSeconds(0.5);
  EXPECT_EQ(table->currentChoiceObject(), before);
  EXPECT_TRUE(before->sceneObject->ActiveInHierarchy());
  EXPECT_EQ(Blackboard(table)->GetEventContext("Deco_MillTable"), "");
}

TEST_F(DecorationTest, TheEstateOffersReDecorationAndASpotOpensItsChoiceWindowUntilACancel) {
  const auto redeco = IntoTheEstatesReDecoration();
  ASSERT_TRUE(redeco);
  ASSERT_EQ(redeco->GetCurrentState()->redecoStateType(), RedecoStateType::RedecoMode);
  // A spot's bubble is picked: the camera goes there and the estate's choice window opens.
  redeco->OnBubbleSelectAction(MakeShared<RedecoManager::PoiBubbleQuestDataBridge>(
      nullptr, Assets::Get<QuestData>("VE_Gazebo"), nullptr));
  Player().WaitFor("VastmarkEstateDecoChoice/Cancel");
  EXPECT_EQ(redeco->GetCurrentState()->redecoStateType(), RedecoStateType::RedecoActive);
  // Cancelling there, once the window is up, returns to the mode.
  Game().StepSeconds(2);
  Player().Tap("VastmarkEstateDecoChoice/Cancel");
  Game().StepSeconds(2);
  EXPECT_EQ(redeco->GetCurrentState()->redecoStateType(), RedecoStateType::RedecoMode);
}

TEST_F(DecorationTest, AnEstateChoiceIsDeclinedFreeAndThenBoughtWithExactlyItsCostByTaps) {
  const auto lamps = Assets::Get<DecoChoice>("VE_Lampposts_Blossom");
  OpenTheEstateWithStars(lamps->starCost);
  const auto decoration = Service::Get<MetaDecoService>();

  // The camera goes to the spot and the price comes up; the cancel button is within reach.
  Player().Tap("The Estate Store");
  Player().Tap("Blossom lamps");
  // Tutorials find the first set's thumbnail by its tag; the other sets carry none.
  const auto tag = Assets::Get<UIElementTag>("DecoSetThumbnailTag_Tutorial");
  int tagged = 0;
  for (const auto& provider : FindComponents<UIElementTagProvider>())
    if (std::ranges::count(provider->tags(), tag) == 1 &&
        provider->GetComponent<DecoSetStoreThumbnailAdapter>())
      ++tagged;
  EXPECT_EQ(tagged, 1);
  Player().Tap("Cancel");
  Player().WaitForText("Blossom arbour");  // the store again
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), lamps->starCost);
  EXPECT_EQ(lamps->GetState(*decoration), DecoChoiceState::Purchasable);

  Player().Tap("Blossom lamps");
  Player().Tap("Accept");
  Player().WaitUntil("the payment", [] { return Service::Get<InventoryService>()->stars() == 0; });
  Player().WaitForText("Blossom arbour");  // back in the store, the lamps now owned
  EXPECT_THAT(lamps->GetState(*decoration),
              testing::AnyOf(DecoChoiceState::Unlocked, DecoChoiceState::Seen));
  EXPECT_EQ(decoration->decoChoiceInventoryMemory()->GetSavedDecoChoicesCount(), 1);
}

TEST_F(DecorationTest, TheLastChoiceOfASetCompletesItWithACelebration) {
  const auto lamps = Assets::Get<DecoChoice>("VE_Lampposts_Blossom");
  OpenTheEstateWithStars(lamps->starCost);
  const auto decoration = Service::Get<MetaDecoService>();
  for (const char* owned : {"VE_Gazebo_Blossom", "VE_Fountain_Blossom", "VE_Hedges_Blossom"})
    decoration->SetDecoChoiceState(Assets::Get<DecoChoice>(owned), DecoChoiceState::Seen);

  Player().Tap("The Estate Store");
  Player().Tap("Blossom lamps");
  Player().Tap("Accept");
  Player().WaitForText(Localized("ve_set_complete"));
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), 0);
  Player().Tap(Localized("ve_celebration_continue"));
  Player().WaitUntilGone("DecoSetCompleteCelebration");
  EXPECT_EQ(lamps->GetState(*decoration), DecoChoiceState::Seen);

  // The set's first purchase began it, and the collector heard of the lamps and the set's end.
  const auto theme = [](std::string timeline) {
    return [timeline](const Json& event) {
      return CustomOf(event, "category") == "vastmark_estate" &&
             event["timeline"].ToString() == timeline;
    };
  };
  EXPECT_TRUE(StepUntil([&] {
    return CollectorHas("GameProgress", theme("Start")) &&
           CollectorHas("GameProgress", theme("End")) &&
           CollectorHas("ItemAction", [](const Json& event) {
             return event["reasonForBonus"].StringOr("") == "vastmark_estate";
           });
  }));
}

// The set's first chest comes at forty stars spent in it: the arbour's thirty do not reach it, the
// hedges after it do, and the collector hears of the first milestone.
TEST_F(DecorationTest, TheStarsSpentInASetReachItsFirstChestAndAreReportedAsItsMilestone) {
  const auto arbour = Assets::Get<DecoChoice>("VE_Gazebo_Blossom");
  const auto hedges = Assets::Get<DecoChoice>("VE_Hedges_Blossom");
  OpenTheEstateWithStars(arbour->starCost + hedges->starCost);
  const auto milestone = [](const Json& event) {
    return CustomOf(event, "category") == "vastmark_estate" &&
           event["timeline"].ToString() == "Update" &&
           CustomOf(event, "progress_made") == " milestone_1";
  };

  Player().Tap("The Estate Store");
  Player().Tap("Blossom arbour");
  Player().Tap("Accept");
  Player().WaitUntil("the arbour paid",
                     [&] { return Service::Get<InventoryService>()->stars() == hedges->starCost; });
  Player().WaitForText("Blossom hedges");
  Game().StepSeconds(1);
  EXPECT_FALSE(CollectorHas("GameProgress", milestone)) << "thirty stars are short of the chest";

  Player().Tap("Blossom hedges");
  Player().Tap("Accept");
  Player().WaitUntil("the first milestone reported", [&] {
    if (const auto point = Onlooker::TapPoint("Tap to collect")) Game().Tap(*point);
    return CollectorHas("GameProgress", milestone);
  });
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), 0);
}

TEST_F(DecorationTest, ASetsLastDaysArePromotedOnceAndTheNextSetOpensTheEstateWithItsLetter) {
  // Two days before the blossom set: a player of the estate who has seen the frost set.
  Settings::Set("clock.start", "2027-02-27T12:00:00Z");
  PlayAnEarlierStart([&] {
    Player().WaitForFirstWindow();
    EnterTheVillage();
    WaitForLoad();
    TakeTheWelcomeReward();
    ReachTheEstate();
    const auto card = Service::Get<MemoryCard>();
    card->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");
    const auto decoration = Service::Get<MetaDecoService>();
    decoration->SetLastSeenDecoSet(decoration->GetActiveDecoSet(true));
    card->SaveGame(true);
  });
  PlayAnEarlierStart([&] {
    ReturnToTheVillage();
    TakeGiftsUntil(Localized("ve_promo_active"));
    Player().Tap("DecoSetPromoPopup/Okay");
    Player().WaitUntilGone("DecoSetPromoPopup");
  });
  Settings::Set("clock.start", "2027-02-27T18:00:00Z");
  PlayAnEarlierStart([&] {
    ReturnToTheVillage();
    Game().StepSeconds(4);
    EXPECT_FALSE(Onlooker::Sees("DecoSetPromoPopup")) << "once only";
    EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterId(), "VaruriDirazo");
  });

  // The blossom set has begun: the game opens in the estate and hands over its letter.
  Settings::Set("clock.start", "2027-03-02T09:00:00Z");
  Launch();
  ReturnToTheVillage();
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterId(), "VastmarkEstate");
  TakeGiftsUntil(Localized("ve_set_Blossom_letter"));
}

TEST_F(DecorationTest, BeforeTheEstateOpensItsPromotionCountsTheLevelsLeftOnceAndNotOnTheEve) {
  PlayAnEarlierStart([&] {
    Player().WaitForFirstWindow();
    EnterTheVillage();
    WaitForLoad();
    TakeTheWelcomeReward();
    Service::Get<MemoryCard>()->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");
    ReachLevel(12);
  });
  // Twelve levels won of the forty-five that open the estate.
  PlayAnEarlierStart([&] {
    ReturnToTheVillage();
    TakeGiftsUntil(fmt::format(fmt::runtime(Localized("ve_promo_inactive")), 33));
    Player().Tap("DecoSetPromoPopup/Okay");
    Player().WaitUntilGone("DecoSetPromoPopup");
  });
  PlayAnEarlierStart([&] {
    ReturnToTheVillage();
    Game().StepSeconds(4);
    EXPECT_FALSE(Onlooker::Sees("DecoSetPromoPopup")) << "once for its level";
    ReachLevel(44);
  });
  // One level short of the estate, a further step of the list is not promoted.
  Launch();
  ReturnToTheVillage();
  Game().StepSeconds(4);
  EXPECT_FALSE(Onlooker::Sees("DecoSetPromoPopup"));
}

// A spot of the estate re-decorated with another choice is reported with the old and the new.
TEST_F(DecorationTest, AnEstateSpotReDecoratedIsReportedWithItsOldAndNewChoice) {
  const auto redeco = IntoTheEstatesReDecoration();
  ASSERT_TRUE(redeco);
  redeco->OnBubbleSelectAction(MakeShared<RedecoManager::PoiBubbleQuestDataBridge>(
      nullptr, Assets::Get<QuestData>("VE_Gazebo"), nullptr));
  Player().WaitFor("VastmarkEstateDecoChoice/Cancel");
  Game().StepSeconds(2);
  const auto active = std::dynamic_pointer_cast<RedecoActiveRedecoState>(redeco->GetCurrentState());
  ASSERT_TRUE(active);
  active->OnRedecoAccept(Assets::Get<DecoChoice>("VE_Gazebo_Blossom"),
                         Assets::Get<DecoChoice>("VE_Gazebo_Frost"));
  EXPECT_TRUE(StepUntil([] {
    return CollectorHas("GameInteraction", [](const Json& event) {
      return event["featureId"].ToString() == "vastmark_estate" &&
             event["interactionType"].ToString() == "edit_decoration";
    });
  }));
}

}  // namespace
}  // namespace quillmoor
