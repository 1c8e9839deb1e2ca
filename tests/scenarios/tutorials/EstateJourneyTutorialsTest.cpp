#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/window/Screen.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/OffMapController.h"
#include "game/events/offmap/map/OffMapEventNodePath.h"
#include "game/meta/tooltips/PrizeChestScreenToolTip.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/startup/boot/GameManager.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTriggerData.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "scenarios/events/LiveEventsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

Ref<TutorialLoader> Loader() { return TutorialLoader::OfGame(); }
Shared<save::Tutorials> Tutorials() { return Service::Get<MemoryCard>()->tutorials; }

/// The estate's and the journey's own tutorial steps, as a player past their levels meets them.
class EstateJourneyTutorialsTest : public LiveEventsTest {
 protected:
  EstateJourneyTutorialsTest() {
    // The estate's steps that no tutorial of the game takes, each in a tutorial of its own.
    AddContent(R"([
      {"asset": "EstateLetterTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "VastmarkEstateStoreFrontTutorialActionData",
                           "vastmarkEstateTutorialStep": "showVastmarkEstateIntroMessage"}]}]},
      {"asset": "EstateStoreTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "VastmarkEstateStoreFrontTutorialActionData",
                           "vastmarkEstateTutorialStep": "showVastmarkEstateIntroStoreFront"}]}]},
      {"asset": "EstateListHeldTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "VastmarkEstateStoreFrontTutorialActionData",
                           "vastmarkEstateTutorialStep": "blockVastmarkEstateNavigationScrolling"}]}]},
      {"asset": "EstateListFreedTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "VastmarkEstateStoreFrontTutorialActionData",
                           "vastmarkEstateTutorialStep": "unblockVastmarkEstateNavigationScrolling"}]}]}])");
  }
  /// A tutorial of the content, started as code starts one.
  static void RunTutorial(const std::string& tutorial) {
    auto trigger = MakeShared<TutorialTrigger>();
    trigger->triggerId = tutorial;
    trigger->triggerType = Type::Generic;
    trigger->tutorialData = Assets::Get<TutorialData>(tutorial);
    Assets::Get<TutorialTriggerData>("Assets/Data/Quillmoor/Tutorials/TutorialTriggerData.asset")
        ->triggers.push_back(trigger);
    Loader()->LoadTutorial(tutorial, Type::Generic);
  }
  void ReachTheVillageAtRest() {
    ComeBackHavingWon(6);
    PutAwayPopupsUntil("the village at rest", [] {
      return !WindowManager::Instance()->currentPopup &&
             InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
  }
  void RunAgain(const std::string& id, Type type) {
    Tutorials()->ResetExecutedTutorial(id, type);
    Loader()->LoadTutorial(id, type);
  }
  /// Whether the map shows that level's stone.
  static bool StoneInSight(int level) {
    const auto node = OffMapController::Instance()->GetLevelNode(level);
    const auto point = node ? apps::Onlooker::PointOf(node->sceneObject) : std::nullopt;
    return point && point->y > 0 && point->y < Screen::Size().y;
  }
  /// The screen rectangles of the prize cards open now.
  static std::vector<Rect> OpenPrizeCards() {
    std::vector<Rect> cards;
    for (const Ref<PrizeChestScreenToolTipType>& bubble :
         FindComponents<PrizeChestScreenToolTipType>())
      if (const auto card = RectOf(bubble->transform->Find("Card"));
          card && bubble->sceneObject->ActiveInHierarchy())
        cards.push_back(card->ScreenRect());
    return cards;
  }
  /// Back in the village with the journey running, and into its map; `neverTaught` as before its
  /// tutorial was ever seen.
  void OpenTheJourney(bool neverTaught = false) {
    ComeBackHavingWon(6, "2027-03-20T10:00:00Z", "2027-03-10T10:00:00Z");
    Player().WaitUntil("the journey", [] {
      const auto journey =
          Service::Get<EventService>()->GetActiveEventOfGivenType<EventInstanceMatch3OffMap>(true);
      return journey && journey->isEventLoaded();
    });
    PutAwayPopupsUntil("the village at rest", [] {
      return !WindowManager::Instance()->currentPopup &&
             InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
    if (neverTaught)
      Tutorials()->ResetExecutedTutorial(OffMapController::TUTORIAL_TRIGGER_ID, Type::Generic);
    Player().Tap("EventIcon_Journey(Clone)");
    Player().Tap("NivoraEventMatch3Popup/Confirm");
  }
  /// The welcome at the top of the trail, then the lives at its first chest, with no level's
  /// popup over either; a tap goes on each time.
  void FollowTheJourneysTutorial() {
    Player().WaitForText(
        Localized("tutorial_event.off_map_welcome",
                  {Localized("event_journey_name"), Localized("event_journey_guide")}));
    EXPECT_TRUE(StoneInSight(4)) << "the top of the trail";
    EXPECT_FALSE(StoneInSight(1));
    EXPECT_FALSE(apps::Onlooker::Sees("EventOffMap_PreLevelPopup"));
    Game().StepSeconds(0.5);
    // The great chest stands near the screen's right edge; its card opens wholly on the screen.
    const auto cards = OpenPrizeCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_GE(cards[0].x, 0);
    EXPECT_LE(cards[0].x + cards[0].width, Screen::Size().x);
    Game().Tap({640, 200});
    Player().WaitForText(Localized("tutorial_event.off_map_lives", {3, std::string("1")}));
    EXPECT_TRUE(StoneInSight(2)) << "the first chest's level";
    EXPECT_FALSE(apps::Onlooker::Sees("EventOffMap_PreLevelPopup"));
    Game().StepSeconds(0.5);
    EXPECT_TRUE(OpenPrizeCards().empty()) << "the great chest's card left with the chest";
    Game().Tap({640, 200});
    WaitForTheEnd();
    EXPECT_TRUE(
        Tutorials()->HasExecutedTrigger(OffMapController::TUTORIAL_TRIGGER_ID, Type::Generic));
  }
  void WaitForTheEnd() {
    Player().WaitUntil("the tutorial's end", [] { return !Loader()->isRunningTutorial(); });
    EXPECT_FALSE(GameManager::Instance()->scrimSystem->hasActiveScrim());
  }
};

// The estate's opening tutorial takes the player there, and the estate's welcome follows; once
// the welcome has been seen, going there again starts nothing.
TEST_F(EstateJourneyTutorialsTest, TheEstatesOpeningTakesThePlayerThereAndItsWelcomeFollows) {
  ComeBackHavingWon(6);
  PutAwayPopupsUntil("the village at rest", [] {
    return !WindowManager::Instance()->currentPopup &&
           InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  Tutorials()->ResetExecutedTutorial("VESection", Type::ChapterLocationLoaded);
  RunAgain("45", Type::MinLevelReached);
  Player().WaitForText(Localized("tutorial_estate_open"));
  Player().Tap("Continue");
  Player().WaitForText(Localized("tutorial_estate_welcome"));
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterId(), "VastmarkEstate");
  // The estate's store button stands under the scrim: while the owl speaks, a tap on it is held.
  EXPECT_FALSE(Onlooker::TapPoint("The Estate Store"));
  const auto store = Onlooker::Find("StoreAccess");
  ASSERT_FALSE(store.empty());
  const std::optional<Vec2> storePoint = Onlooker::PointOf(store.front());
  ASSERT_TRUE(storePoint);
  Game().Tap(*storePoint);
  Game().StepSeconds(1);
  EXPECT_FALSE(Onlooker::Sees("DecoSetStoreFrontPopup"));
  Player().Tap("Continue");
  WaitForTheEnd();
  EXPECT_TRUE(Tutorials()->HasExecutedTrigger("VESection", Type::ChapterLocationLoaded));
}

// The estate's letter and its store front, each played by a step that ends only when it is done:
// the letter once it has been put away, the store front once it is open in the estate.
TEST_F(EstateJourneyTutorialsTest, TheEstatesLetterAndStoreFrontStepsEndWhenEachIsDone) {
  ReachTheVillageAtRest();
  RunTutorial("EstateLetterTutorial");
  Player().WaitFor("DecoSetIntroMoment");
  Game().StepSeconds(1);
  EXPECT_TRUE(Loader()->isRunningTutorial()) << "the letter is still up";
  Player().Tap("DecoSetIntroMoment/Open");
  WaitForTheEnd();
  EXPECT_FALSE(Onlooker::Sees("DecoSetStoreFrontPopup"));

  const Task<> estate =
      MetaGameController::Find()->LoadChapterAsync("VastmarkEstate", "", false, nullptr);
  Player().WaitUntil("the estate", [estate] { return estate.IsDone(); });
  PutAwayPopupsUntil("the estate at rest", [] {
    return !WindowManager::Instance()->currentPopup && !Loader()->isRunningTutorial() &&
           InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  RunTutorial("EstateStoreTutorial");
  Player().WaitFor("DecoSetStoreFrontPopup");
  WaitForTheEnd();
  EXPECT_TRUE(Onlooker::Sees("DecoSetStoreFrontPopup")) << "the store front stays for the player";

  // The owl's word on the store front: the row of sets that it speaks of stands above the scrim.
  const auto sets = Onlooker::Find("DecoSetStoreFrontPopup/Thumbnails");
  ASSERT_EQ(sets.size(), 1u);
  RunTutorial("EstateStoreFrontTutorial");
  Player().WaitForText(Localized("tutorial_estate_store"));
  const auto scrim = GameManager::Instance()->scrimSystem->scrimCanvas();
  ASSERT_TRUE(scrim);
  EXPECT_TRUE(sets.front()->transform->IsChildOf(scrim->transform)) << "the sets are dimmed";
  Player().Tap("Continue");
  WaitForTheEnd();
  EXPECT_FALSE(sets.front()->transform->IsChildOf(scrim->transform));
}

// The estate list of the room list is held still and freed by two steps; over another window they
// change nothing.
TEST_F(EstateJourneyTutorialsTest, TheEstateListIsHeldStillAndFreedOnlyWhileTheRoomListIsOnTop) {
  ReachTheVillageAtRest();
  RunTutorial("EstateListHeldTutorial");
  WaitForTheEnd();
  WindowManager::Instance()->NavigateTo("MetaGameChapterSelectionWindow");
  Player().WaitFor("MetaGameChapterSelectionWindow");
  const auto row = Onlooker::Find("MetaGameChapterSelectionWindow/Estate/Row/Viewport/Content");
  ASSERT_EQ(row.size(), 1u);
  const auto layout = row.front()->GetComponent<HorizontalLayoutGroup>();
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->IsEnabled()) << "held by a step run before the list was up";
  RunTutorial("EstateListHeldTutorial");
  WaitForTheEnd();
  EXPECT_FALSE(layout->IsEnabled());
  RunTutorial("EstateListFreedTutorial");
  WaitForTheEnd();
  EXPECT_TRUE(layout->IsEnabled());
}

// The journey's first visit climbs to the great chest and opens its tooltip with the welcome, then
// comes down to the first chest with the trail's lives; a tap goes on each time.
TEST_F(EstateJourneyTutorialsTest, TheJourneysFirstVisitShowsTheTopChestAndTheLives) {
  OpenTheJourney();
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Game().PressBack();
  Player().WaitUntilGone("EventOffMap_PreLevelPopup");
  RunAgain(OffMapController::TUTORIAL_TRIGGER_ID, Type::Generic);
  FollowTheJourneysTutorial();
}

// On a first visit that is really the first, the map teaches itself before it opens any level's
// popup.
TEST_F(EstateJourneyTutorialsTest, TheJourneysFirstRealVisitTeachesBeforeAnyLevelsPopup) {
  OpenTheJourney(true);
  FollowTheJourneysTutorial();
  Player().WaitFor("EventOffMap_PreLevelPopup");
}

}  // namespace
}  // namespace quillmoor
