/*
 * Drives the running game through a test fixture and checks how story rooms load, overlap, fail,
 * replay their story events and appear in the room carousel. Every test first calls ReachTheWorld,
 * then acts through the controller, a blackboard, the save or simulated taps, and steps the game
 * until the effect can be seen. Results are read back from the open scenes, the controller, the
 * save, the analytics state and the crash reporter's breadcrumbs, which double as a trace of the
 * loading stages. Game time moves only when a test steps or waits, so each check needs a step, a
 * wait or a completed load between it and its cause.
 */
#include "apps/shared/Progress.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/ChapterSelectionElement.h"
#include "game/ui/screens/meta/MetaGameChapterSelectionWindow.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/LoadingTransitions.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "platform/diagnostics/CrashReporter.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

using Stage = MetaGameController::ChapterLoadingStage;

/// The story world as a new player reaches it.
class MetaWorldTest : public WorldTest {
 protected:
  /// The stages that the crash reporter heard of since the last call.
  std::vector<std::string> Steps() {
    // Only breadcrumbs with this prefix count as stages, and the prefix is cut off: "Loading,
    // Step: Finished" comes back as "Finished".
    constexpr std::string_view kStep = "Loading, Step: ";
    std::vector<std::string> steps;
    const auto& crumbs = platform::CrashReporter::Current().breadcrumbs;
    for (size_t i = _seenCrumbs; i < crumbs.size(); ++i)
      if (crumbs[i].starts_with(kStep)) steps.push_back(crumbs[i].substr(kStep.size()));
    // Moving the cursor to the end makes each call return only newer stages. A second call with no
    // load in between gives an empty list, so a caller that needs the stages twice must keep the
    // result.
    _seenCrumbs = crumbs.size();
    return steps;
  }
  // Matches part of a message, and searches every exception the reporter holds, not just those
  // since the last Steps call.
  static bool Reported(std::string_view text) {
    return std::ranges::any_of(platform::CrashReporter::Current().exceptions,
                               [text](const std::string& e) { return e.find(text) != e.npos; });
  }

  /// Loads as a button does, and waits until the load is over.
  void Load(std::string chapter, std::string location) {
    // The task is kept so that its end can be polled. The lambda below copies it, so the handle
    // stays valid for as long as the stepping lasts.
    const Task<> load = MetaGameController::Find()->LoadChapterAsync(
        std::move(chapter), std::move(location), false, nullptr);
    // The task's own end comes first, then the fixture's wait, so a caller can inspect scenes and
    // blackboards as soon as Load returns.
    Game().StepUntil([load] { return load.IsDone(); });
    WaitForLoad();
  }
  // Keeps duplicates and the order of the scene list. The reload test counts names, which a set
  // would hide.
  static std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : Scenes::All()) names.push_back(scene->Name());
    return names;
  }
  /// Free of the locks that loading rooms and the carousel take.
  static bool InputIsFree() {
    const auto input = InputManager::Instance();
    // The back button lock is a set of bits. Only the loading and animation bits are tested, so
    // another holder of the button does not count, whereas a single entry in LockedContexts does.
    const int held = int(input->androidBackButtonLock);
    return input->LockedContexts.empty() &&
           !(held & int(AndroidBackButtonLockContext::LocationLoading)) &&
           !(held & int(AndroidBackButtonLockContext::Animation));
  }

 private:
  // Index of the first breadcrumb not yet handed out. It starts at zero, so the first call in a
  // test also covers the load made by ReachTheWorld. The exact list in the first test relies on
  // the reporter holding no earlier stages at that point.
  size_t _seenCrumbs = 0;
};

TEST_F(MetaWorldTest, AFreshSaveOpensTheFirstRoomInOrderAndFreesTheInput) {
  const auto controller = ReachTheWorld();
  EXPECT_EQ(controller->lastVisitedChapterId(), "VaruriDirazo");
  EXPECT_EQ(controller->lastVisitedChapterLocation()->uid, "MillKitchen");
  EXPECT_EQ(Service::Get<LocationTracker>()->GetLocationZuraId(), "meta");
  // A superset check, because other scenes may be open beside these three.
  EXPECT_THAT(SceneNames(), testing::IsSupersetOf(
                                {"2_Metagame", "Base_MillKitchen", "VaruriDirazo_MillKitchen"}));
  // No quest was ever completed: the quests start at once, with no popups.
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{
                "WaitingForTransitionIn", "FinishingEvents", "ResettingManagers",
                "StartLoadingBaseLocation", "StartLoadingChapterLocation",
                "WaitingForChapterAndBaseLocationToLoad", "SettingUpMetaSystemManagers",
                "SettingUpMetaSystemManagers", "WaitingLoadingSceneAwaitables", "HandlingEdgeCase1",
                "InitializingQuests", "Finished", "ExitingTransitionScreen", "Finished"}));
  // Polled rather than checked at once, since the locks may be released a little after the load
  // has ended.
  EXPECT_TRUE(Game().StepUntil([] { return InputIsFree(); }, 5));
  // The save must agree with the controller, as the next session starts from it.
  const auto meta = Service::Get<MemoryCard>()->metaGame;
  EXPECT_EQ(meta->GetInProgressChapter(), "VaruriDirazo");
  EXPECT_EQ(meta->GetLastVisitedChapterLocation(), "MillKitchen");
}

TEST_F(MetaWorldTest, TwoRoomsOnOneBaseKeepItAndSwapOnlyTheirOwnScene) {
  ReachTheWorld();
  Load("LanternBoathouse", "BoathouseDay");
  // The reference itself is kept, not just the name, so that the later comparison can tell the
  // same scene from a fresh copy.
  const Ref<Scene> base = Scenes::Find("Base_Boathouse");
  ASSERT_TRUE(base);
  EXPECT_FALSE(Scenes::Find("Base_MillKitchen"));
  EXPECT_FALSE(Scenes::Find("VaruriDirazo_MillKitchen"));

  // Called only to move the cursor past the first load, whose base loading stage would otherwise
  // fail the checks below.
  Steps();
  Load("LanternBoathouse", "BoathouseNight");
  // Comparing with the saved reference proves that the base was never closed and reopened. Finding
  // a scene of that name would not.
  EXPECT_EQ(Scenes::Find("Base_Boathouse"), base);
  EXPECT_TRUE(Scenes::Find("LanternBoathouse_Night"));
  EXPECT_FALSE(Scenes::Find("LanternBoathouse_Day"));
  // Stored once, because each call to Steps uses up what it returns and three checks need the same
  // list.
  const auto steps = Steps();
  EXPECT_THAT(steps, testing::Contains("UnloadingPreviousChapterLocation"));
  EXPECT_THAT(steps, testing::Not(testing::Contains("StartLoadingBaseLocation")));
  EXPECT_THAT(steps, testing::Not(testing::Contains("UnloadingPreviousBaseLocation")));
}

TEST_F(MetaWorldTest, LoadingTheRoomOnScreenAgainLeavesOneOfItsScenes) {
  ReachTheWorld();
  Load("VaruriDirazo", "MillKitchen");
  const auto names = SceneNames();
  // Exactly one copy of each: two would mean the old scene outlived the reload, zero that the
  // unloading removed the new one as well.
  EXPECT_EQ(std::ranges::count(names, "VaruriDirazo_MillKitchen"), 1);
  EXPECT_EQ(std::ranges::count(names, "Base_MillKitchen"), 1);
  // The trigger must be registered again after the reload. Unloading the old copy of the room must
  // not take the new copy's entry with it.
  EXPECT_TRUE(MetaGameController::Find()->poiManager->GetTrigger("MK_Door"));
  // Leaving the room afterwards shows that no hidden second copy stays behind.
  Load("LanternBoathouse", "BoathouseDay");
  EXPECT_THAT(SceneNames(), testing::Not(testing::Contains("VaruriDirazo_MillKitchen")));
}

TEST_F(MetaWorldTest, AnUnknownChapterLoadsTheFirstAndAnUnknownRoomItsFirst) {
  ReachTheWorld();
  // The chapter is valid here and only the room is unknown, so the fallback stays inside the
  // chapter: its first room, BoathouseDay.
  Load("LanternBoathouse", "NoSuchRoom");
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterLocation()->uid, "BoathouseDay");
  // With an unknown chapter, the fallback is the first chapter of the list.
  Load("NoSuchChapter", "");
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterId(), "VaruriDirazo");
}

TEST_F(MetaWorldTest, ALoadThatOverlapsAnotherIsRefusedBeforeItChangesAnything) {
  const auto controller = ReachTheWorld();
  // A travel screen that never gets its picture holds the first load at its start.
  const auto transitions = Service::Get<TransitionManager>();
  const auto stuck = transitions->PushTransition<LocationScreenTransition>(
      ScreenTransitionsList::META_GAME_TRAVEL_TRANSITION);
  const auto kitchen = controller->lastVisitedChapterLocation();
  const auto chapter = controller->lastVisitedChapter();
  // Started without waiting, since it cannot finish while the stuck transition is passed to it.
  // The target is the chapter's second room and the kitchen is the room being left.
  controller->LoadChapterLocationsAsync(chapter, chapter->locations.at(1), kitchen, false, stuck,
                                        false, false);
  Game().Step(2);
  // A precondition for the rest: if the first load had already moved on or ended, the second would
  // not overlap it.
  ASSERT_EQ(controller->loadingStage(), Stage::WaitingForTransitionIn);

  // Called directly instead of through Load, which would wait for loading to end while the first
  // load is still held.
  controller->LoadChapterAsync("LanternBoathouse", "", false, nullptr);
  Game().StepSeconds(3.5);
  EXPECT_TRUE(Reported("Failed to load chapter: Trying to load a new chapter while current one"));
  EXPECT_EQ(controller->lastVisitedChapterId(), "VaruriDirazo");
  // The screen of the first load must still be the active one, neither replaced nor popped by the
  // refused call.
  EXPECT_EQ(transitions->GetActiveTransition<ScreenTransition>(), stuck);
  EXPECT_FALSE(Scenes::Find("Base_Boathouse"));
}

TEST_F(MetaWorldTest, AMissingRoomSceneEndsInTheContentUpdateScreenWithInputFree) {
  const auto controller = ReachTheWorld();
  AddContent(R"([{"asset": "BrokenChapter", "type": "ChapterData", "_uid": "BrokenChapter",
                  "mainLocationIdentifier": "Nowhere",
                  "locations": [{"uid": "Nowhere", "baseLocation": "MillGarden",
                                 "modifierSceneReference": "BrokenChapter_Nowhere"}]}])");
  // The chapter also has to be entered in the list. An id that the list does not know would fall
  // back to the first chapter, as the test above shows, and the broken scene would never be
  // requested.
  const auto broken = MakeShared<ChapterListItem>();
  broken->name = "BrokenChapter";
  broken->chapterDataRef = AssetReferenceChapterData("BrokenChapter");
  controller->chapterList()->chapters.push_back(broken);

  // Both errors are announced before the load starts, because they are raised while it runs.
  ExpectError("BrokenChapter_Nowhere");
  ExpectError("the location \"Nowhere\" could not be loaded");
  controller->LoadChapterAsync("BrokenChapter", "", false, nullptr);
  // The wait is for the update screen, not for a finished room, since this load has no room to end
  // in.
  Player().WaitForScene("Scene_ContentUpdate");
  Player().WaitForText(Localized("content_update_title"));
  Game().StepUntil([] { return InputIsFree(); }, 5);
  EXPECT_TRUE(InputIsFree()) << InputManager::Instance()->LockedContexts.size() << " locks, back "
                             << int(InputManager::Instance()->androidBackButtonLock);
  // A transition left active would keep covering the update screen.
  EXPECT_FALSE(Service::Get<TransitionManager>()->GetActiveTransition<ScreenTransition>());
}

TEST_F(MetaWorldTest, TheChapterInProgressMovesOnOnlyToAReleasedStoryChapter) {
  const auto controller = ReachTheWorld();
  EXPECT_TRUE(controller->CanAdvanceToNextChapter());
  EXPECT_TRUE(controller->MoveInProgressChapterToNext());
  // The new chapter must show up both in the controller's own field and in the save, which are
  // checked separately.
  EXPECT_EQ(controller->inProgressChapterId, "LanternBoathouse");
  EXPECT_EQ(Service::Get<MemoryCard>()->metaGame->GetInProgressChapter(), "LanternBoathouse");

  // The next after the last released chapter is not public yet.
  Service::Get<MemoryCard>()->metaGame->SetInProgressChapter("OwlbellLibrary");
  // The line above writes to the save behind the controller's back. The controller keeps its own
  // copy of the id, so it has to read the save again before it is asked.
  controller->RefreshInProgressChapterAndLocation();
  EXPECT_FALSE(controller->CanAdvanceToNextChapter());
  EXPECT_FALSE(controller->MoveInProgressChapterToNext());
  // A refused move must leave the id untouched, not merely return false.
  EXPECT_EQ(controller->inProgressChapterId, "OwlbellLibrary");
}

TEST_F(MetaWorldTest, StoryEventsChangeTheRoomAndAreReplayedWhenItLoadsAgain) {
  const auto controller = ReachTheWorld();
  const auto chapter = MetaSystemController::Find()
                           ->GetManager(MetaSystemControllerSource::Chapter)
                           ->GetBlackboard();
  // Asserted first, because the later absence of the cobwebs proves nothing unless they were there
  // to begin with.
  ASSERT_TRUE(SceneObject::Find("Cobwebs"));
  chapter->SendEvent("VD_SweepTheFloor");
  chapter->SendEvent("VD_LightTheHearth");
  Game().Step(2);
  EXPECT_FALSE(SceneObject::Find("Cobwebs"));
  EXPECT_TRUE(SceneObject::Find("ChimneySmoke/Plume"));
  // Must come before the room is left: the replay after the return draws on the events saved here.
  controller->SaveBlackboardEvents();

  Load("LanternBoathouse", "");
  // The smoke goes away with its room. When the plume is found again further down, it was
  // therefore built anew by the replay and is not a leftover.
  EXPECT_FALSE(SceneObject::Find("ChimneySmoke"));
  Load("VaruriDirazo", "MillKitchen");
  Game().Step(2);
  EXPECT_FALSE(SceneObject::Find("Cobwebs"));
  EXPECT_TRUE(SceneObject::Find("ChimneySmoke/Plume"));
  // The events were sent to the chapter's blackboard, yet the location's one must know them after
  // the reload. It is looked up only now, so that it belongs to the room just loaded.
  const auto location = MetaSystemController::Find()
                            ->GetManager(MetaSystemControllerSource::Location)
                            ->GetBlackboard();
  EXPECT_TRUE(location->HasEventFired("VD_LightTheHearth"));
}

TEST_F(MetaWorldTest, EventsOutsideARoomsListDoNotBringBackALaterStepOfItsStory) {
  const auto controller = ReachTheWorld();
  // A function rather than a stored reference, so that each use gets the blackboard current at
  // that moment; the test changes rooms many times.
  const auto chapter = [] {
    return MetaSystemController::Find()
        ->GetManager(MetaSystemControllerSource::Chapter)
        ->GetBlackboard();
  };
  const auto room = [] {
    return MetaSystemController::Find()
        ->GetManager(MetaSystemControllerSource::Location)
        ->GetBlackboard();
  };
  // In each room a cinematic's speakers come and go before the room's first own event.
  for (const char* location : {"MillKitchen", "MillGarden"}) {
    // The speaker events are sent in both rooms, so each has saved events that are not steps of
    // its own story. If a replay went by the number of events instead of by their names, those two
    // would push it two steps too far.
    Load("VaruriDirazo", location);
    chapter()->SendEvent("ShowNPCCharacterDialogue");
    chapter()->SendEvent("HideNPCCharacterDialogue");
  }
  // The loop ends in the garden, so this first story event belongs to that room. The kitchen's own
  // first event follows after the next load.
  chapter()->SendEvent("VD_ClearThePath");
  Game().Step(2);
  controller->SaveBlackboardEvents();
  Load("VaruriDirazo", "MillKitchen");
  chapter()->SendEvent("VD_SweepTheFloor");
  Game().Step(2);
  controller->SaveBlackboardEvents();

  // The detour through another chapter forces both rooms to be rebuilt from saved events.
  Load("LanternBoathouse", "");
  Load("VaruriDirazo", "MillKitchen");
  Game().Step(2);
  // Of the kitchen's story only the sweeping was sent. The hearth and the oven must stay unfired,
  // although the kitchen saw three events in all: show, hide and sweep.
  EXPECT_TRUE(room()->HasEventFired("VD_SweepTheFloor"));
  EXPECT_FALSE(room()->HasEventFired("VD_LightTheHearth"));
  EXPECT_FALSE(room()->HasEventFired("VD_WarmTheOven"));
  Load("VaruriDirazo", "MillGarden");
  Game().Step(2);
  EXPECT_TRUE(room()->HasEventFired("VD_ClearThePath"));
  EXPECT_FALSE(room()->HasEventFired("VD_FirstLoaf"));
}

TEST_F(MetaWorldTest, AwayFromTheRoomInProgressTheReturnButtonLeadsBack) {
  ReachTheWorld();
  // The button is absent while the room on screen is the one in progress.
  EXPECT_FALSE(SceneObject::Find("ReturnToRoom/Button"));
  Load("LanternBoathouse", "");
  if (SceneObject::Find("Scrim")) Player().Tap("Scrim");  // the room's welcome reward
  Player().Tap("ReturnToRoom/Button");
  // The tap only starts the return. Waiting for the chapter to change first keeps the next wait
  // from passing before the load has begun.
  Game().StepUntil(
      [] { return MetaGameController::Find()->lastVisitedChapterId() == "VaruriDirazo"; });
  WaitForLoad();
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterLocation()->uid, "MillKitchen");
  Player().WaitUntilGone("ReturnToRoom/Button");
}

TEST_F(MetaWorldTest, TheCarouselLocksTheRoomsAheadAndClosesOnTheRoomOnScreen) {
  ReachTheWorld();
  Player().Tap("Rooms");
  Player().WaitForText("The Lantern Boathouse");
  Game().StepSeconds(2);  // the carousel fades in, then takes taps
  const auto window = SceneObject::Find("MetaGameChapterSelectionWindow")
                          ->GetComponent<MetaGameChapterSelectionWindow>();
  std::vector<ChapterList::ChapterState> states;
  // The estate's plaque is a chapter selection element too, so the search finds it as well. It is
  // left out here because it follows rules of its own, tested separately.
  for (const auto& tile : SceneObject::Find("MetaGameChapterSelectionWindow")
                              ->GetComponentsInChildren<ChapterSelectionElement>())
    if (!tile.Is<VastmarkEstateChapterSelectionElement>()) states.push_back(tile->state());
  // Three released rooms and the coming-soon tile; the unreleased chapter has none.
  using enum ChapterList::ChapterState;
  // In tile order: the mill, which is in progress, is unlocked. The two released rooms after it
  // and the coming-soon tile are locked.
  EXPECT_EQ(states, (std::vector{Unlocked, Locked, Locked, Locked}));
  // Only the room in progress shows its bar, of the stars spent in it.
  std::vector<bool> bars;
  // A tile without a bar and a tile whose bar is hidden both count as false. The hierarchy is
  // asked, so a bar under a hidden parent counts as hidden too.
  for (const auto& tile : SceneObject::Find("MetaGameChapterSelectionWindow")
                              ->GetComponentsInChildren<ChapterSelectionElement>())
    if (!tile.Is<VastmarkEstateChapterSelectionElement>())
      bars.push_back(tile->progressBar() && tile->progressBar()->sceneObject->ActiveInHierarchy());
  EXPECT_EQ(bars, (std::vector{true, false, false, false}));

  Player().Tap("The Lantern Boathouse");  // scrolls to it
  Game().StepSeconds(1);
  Player().Tap("The Lantern Boathouse");  // and picks it
  // Picking a locked room brings up an explanation instead of a load. It has to be accepted before
  // the carousel can be used further.
  Player().WaitForText(Localized("complete_to_unlock"));
  Player().Tap("ConfirmationSmallPopup/Accept");
  Player().WaitUntilGone("ConfirmationSmallPopup");

  // The room in focus stands between whole neighbours, so the mill is a tap away. It is the
  // chapter's first room, on screen: nothing to load, the carousel just closes.
  Player().Tap("The Reedside Mill");
  Game().StepSeconds(1);
  Player().Tap("Go there");
  Player().WaitUntilGone("MetaGameChapterSelectionWindow");
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterLocation()->uid, "MillKitchen");
  // The flag must not stay set when the carousel closes without a load.
  EXPECT_FALSE(window->isLoading);
}

TEST_F(MetaWorldTest, TheEstatesPlaqueWaitsForLevel45AndItsIntroThenOpensTheEstate) {
  ReachTheWorld();
  // A premium choice of the estate's that the player has puts the gold ribbon on its plaque.
  const auto decoration = Service::Get<MetaDecoService>();
  decoration->SetDecoChoiceState("VE_Gazebo_Starlit", DecoChoiceState::Unlocked);
  Player().Tap("Rooms");
  Player().WaitForText("The Vastmark Estate");
  Game().StepSeconds(2);
  // Out of reach, the plaque of the running set's chapter names the set, but shows no bar.
  const auto plaque = FindComponents<VastmarkEstateChapterSelectionElement>().front();
  const auto active = decoration->GetActiveDecoSet(true);
  // Both asserts guard the setup: the plaque names a set only if one is running and its target is
  // the estate.
  ASSERT_TRUE(active);
  ASSERT_EQ(active->targetChapterData, "VastmarkEstate");
  // Paths are resolved from the plaque itself, so a child of the same name on another tile cannot
  // be picked by mistake.
  const auto child = [&](std::string_view path) {
    return plaque->transform->Find(path)->sceneObject;
  };
  EXPECT_TRUE(Onlooker::Reads(active->GetDisplayName()));
  EXPECT_TRUE(child("ReachLevel")->ActiveSelf());
  EXPECT_FALSE(child("ComingSoon")->ActiveSelf());
  const auto bounds = [&](std::string_view path) {
    return child(path)->GetComponent<RectTransform>()->ScreenRect();
  };
  EXPECT_FALSE(bounds("Picture").Overlaps(bounds("ReachLevel")))
      << "the words run over the picture";
  EXPECT_FALSE(plaque->progressBar() && plaque->progressBar()->sceneObject->ActiveSelf());
  EXPECT_TRUE(child("GoldRibbon")->ActiveSelf());
  EXPECT_FLOAT_EQ(plaque->transform->LocalScale().x, 1.15f);
  // Takes a picture only if the variable names a folder. The outcome of the test does not depend
  // on it.
  if (const char* folder = std::getenv("ESTATE_SHOTS"))
    Game().Screenshot(folder + std::string("/estate-plaque-locked.png"));
  // Tapped while still locked, to show that the level requirement is explained and the estate is
  // not loaded.
  Player().Tap("The Vastmark Estate");
  Player().WaitForText(Localized("complete_level_45"));
  Player().Tap("ConfirmationSmallPopup/Accept");
  Player().WaitUntilGone("ConfirmationSmallPopup");

  // Level 45 reached and its introduction seen: the plaque opens the estate.
  apps::WinTheFirstLevels(45);
  // Reaching the level is only half of the condition. The trigger is marked as executed directly
  // in the save, in place of playing through the introduction.
  Service::Get<MemoryCard>()->tutorials->MarkTriggerExecuted(
      "45", save::Tutorials::TriggerType::MinLevelReached);
  Player().Tap("The Vastmark Estate");
  Player().WaitUntilGone("MetaGameChapterSelectionWindow");
  // The window is gone before the room is ready, so the load needs a wait of its own.
  WaitForLoad();
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterId(), "VastmarkEstate");
  const auto analytics = Service::Get<ZuraService>();
  EXPECT_EQ(analytics->GetPlayerLocationId(), "ve_vastmark_estate");
  EXPECT_EQ(analytics->GetActiveRoomId(), "ve_vastmark_estate_none");
}

TEST_F(MetaWorldTest, TheRoomsButtonWearsTheGoldRibbonAndTheNewSetBadge) {
  ReachTheWorld();
  const auto ribbon = SceneObject::Find("Rooms/GoldRibbon");
  const auto badge = SceneObject::Find("Rooms/New");
  // Both objects must exist even while hidden. The checks below read their active flag, which a
  // missing object could not answer.
  ASSERT_TRUE(ribbon && badge);
  // A second passes before the absence is checked, so that a ribbon or badge that turns up late is
  // caught as well.
  Game().StepSeconds(1);
  EXPECT_FALSE(ribbon->ActiveSelf());
  EXPECT_FALSE(badge->ActiveSelf());

  // A premium choice granted and not yet placed.
  const auto decoration = Service::Get<MetaDecoService>();
  decoration->SetDecoChoiceState("VE_Gazebo_Starlit", DecoChoiceState::Unlocked);
  EXPECT_TRUE(Game().StepUntil([&] { return ribbon->ActiveSelf(); }, 2));
  // Moving the choice from unlocked to seen is enough to take the ribbon off, without placing the
  // decoration.
  decoration->SetDecoChoiceState("VE_Gazebo_Starlit", DecoChoiceState::Seen);
  EXPECT_TRUE(Game().StepUntil([&] { return !ribbon->ActiveSelf(); }, 2));

  // With the estate open, a set the player has not seen yet: the badge shows when the room's
  // window comes back to the front.
  apps::ReachTheEstate();
  // Opening and closing the carousel is what brings the room's window back to the front. The badge
  // is looked for only after that.
  Player().Tap("Rooms");
  Player().WaitFor("MetaGameChapterSelectionWindow/Back");
  Game().StepSeconds(2);
  Player().Tap("MetaGameChapterSelectionWindow/Back");
  Player().WaitUntilGone("MetaGameChapterSelectionWindow");
  EXPECT_TRUE(Game().StepUntil([&] { return badge->ActiveSelf(); }, 2));
}

TEST_F(MetaWorldTest, AnalyticsNamesTheRoomAndTheQuestsOnOffer) {
  ReachTheWorld();
  const auto state = Service::Get<ZuraService>()->GetPlayerState();
  // A key that is present without a value reads as empty text, so the comparison fails with a
  // readable message.
  const auto reported = [&](const char* key) {
    return (*state->customStates).at(key).value_or("");
  };
  // Analytics uses lower-case ids: the chapter VaruriDirazo is reported as varuridirazo.
  EXPECT_EQ(state->location, "varuridirazo");
  EXPECT_EQ(reported("kingdom_level"), "0");
  EXPECT_EQ(reported("room_id"), "room0_varuridirazo_none");
  EXPECT_EQ(reported("quest_id"), "vd_openthedoor_mkdoor");
}

TEST_F(MetaWorldTest, AFinishedChapterCollapsesItsTileAndTheNextOneUnlocksAndLoads) {
  ReachTheWorld();
  // The window is opened with a config that asks for the finishing sequence, so the chapter's
  // quests need not be played first.
  const auto config = MakeShared<MetaGameChapterSelectionWindowConfig>();
  config->focusChapterId = "VaruriDirazo";
  config->doCompleteAndUnlockSequence = true;
  WindowManager::Instance()->NavigateTo("MetaGameChapterSelectionWindow",
                                        WindowViewConfiguration::WithList({Value(config)}));
  // Nothing is tapped here: the sequence itself has to unlock the next chapter and start its load.
  Game().StepUntil(
      [] { return MetaGameController::Find()->lastVisitedChapterId() == "LanternBoathouse"; });
  Player().WaitUntilGone("MetaGameChapterSelectionWindow");
  WaitForLoad();
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterLocation()->uid, "BoathouseDay");
  EXPECT_TRUE(Game().StepUntil([] { return InputIsFree(); }, 5));
}

TEST_F(MetaWorldTest, FinishingTheLastRoomCollapsesItsTileSkipsTheUnlockAndLoadsNothing) {
  ReachTheWorld();
  const auto config = MakeShared<MetaGameChapterSelectionWindowConfig>();
  config->focusChapterId = "OwlbellLibrary";  // the next tile is the coming-soon one
  config->doCompleteAndUnlockSequence = true;
  WindowManager::Instance()->NavigateTo("MetaGameChapterSelectionWindow",
                                        WindowViewConfiguration::WithList({Value(config)}));
  Player().WaitFor("MetaGameChapterSelectionWindow/Back");
  const auto window = SceneObject::Find("MetaGameChapterSelectionWindow")
                          ->GetComponent<MetaGameChapterSelectionWindow>();
  EXPECT_TRUE(window->ShouldTimeMachineJump());
  // The lock must be seen to begin before its end is awaited. Otherwise the next line would pass
  // at once, before the sequence had started, and the checks after it would prove nothing.
  ASSERT_TRUE(Game().StepUntil([] { return !InputIsFree(); }, 5)) << "the sequence holds the input";
  ASSERT_TRUE(Game().StepUntil([] { return InputIsFree(); }, 8));
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterId(), "VaruriDirazo");
  EXPECT_FALSE(window->isLoading);
  // With no room to load, the window stays open and has to be closed by hand, unlike in the test
  // above. That the tap works also shows that the input is free again.
  Player().Tap("MetaGameChapterSelectionWindow/Back");
  Player().WaitUntilGone("MetaGameChapterSelectionWindow");
}

}  // namespace
}  // namespace quillmoor
