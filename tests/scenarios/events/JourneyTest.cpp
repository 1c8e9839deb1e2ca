#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "game/config/extenders/StackedExtendersConfig.h"
#include "game/events/match3/EventInstanceMatch3BonusExtender.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/EventMatch3OffMapEventProgress.h"
#include "game/events/offmap/EventMatch3OffMapIconButton.h"
#include "game/events/offmap/OffMapController.h"
#include "game/events/offmap/OffMapEventLivesContainer.h"
#include "game/events/offmap/map/OffMapEventNodePath.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/startup/utils/LevelExits.h"
#include "game/store/offers/OfferPromoUI.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/screens/map/LevelMapWindowLogic.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "scenarios/events/LiveEventsTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

constexpr char kOnTheTrail[] = "2027-03-20T10:00:00Z";

/// The sprites of the hearts on screen.
std::vector<std::string> Hearts() {
  std::vector<std::string> sprites;
  for (const auto& heart : FindComponents<OffMapEventLive>())
    sprites.push_back(
        heart->heartImage && heart->heartImage->sprite ? heart->heartImage->sprite->name : "");
  return sprites;
}

using NodeState = OffMapEventNodeController::nodeEstate;

/// The states of the map's stones, level 1 first.
std::vector<NodeState> Stones() {
  std::vector<NodeState> states;
  const Ref<OffMapController> map = OffMapController::Instance();
  for (int level = 1; map && map->GetLevelNode(level); ++level)
    states.push_back(map->GetLevelNode(level)->State());
  return states;
}

/// Where a level's stone is on the screen; nothing while it is off it.
std::optional<Vec2> StoneOnScreen(int level) {
  const Ref<OffMapEventNodeController> node = OffMapController::Instance()->GetLevelNode(level);
  const auto point = node ? apps::Onlooker::PointOf(node->sceneObject) : std::nullopt;
  const Vec2 screen = Screen::Size();
  if (!point || point->x < 0 || point->y < 0 || point->x > screen.x || point->y > screen.y)
    return std::nullopt;
  return point;
}

/// For each milestone of the open journey level's popup, whether it is lit.
std::vector<bool> LitMilestones() {
  std::vector<bool> lit;
  for (const auto& dot : FindComponents<EventMatch3OffMapEventProgressDot>())
    lit.push_back(dot->_animator && dot->_animator->GetBool("Highlight"));
  return lit;
}

bool TransitionIsUp() {
  return bool(Service::Get<TransitionManager>()->GetActiveTransition<ScreenTransition>());
}

/// A player past the trail's level, in the village while the journey runs.
class JourneyTest : public LiveEventsTest {
 protected:
  /// With `debugTools`, the testers' panel is there too.
  Shared<EventInstanceMatch3OffMap> OnTheTrail(bool debugTools = false, int levelsWon = 6,
                                               const char* before = "2027-03-10T10:00:00Z") {
    if (!debugTools) {
      ComeBackHavingWon(levelsWon, kOnTheTrail, before);
    } else {
      HaveWon(levelsWon, before);
      engine::Settings::Set("clock.start", kOnTheTrail);
      engine::Settings::Set("debug.tools", "true");
      Launch();
      Player().WaitForFirstWindow();
      Player().WaitForText("Accept all");  // The panel's start puts the consent a little later.
      Player().Tap("Accept");
      Player().Tap("Play");
      Player().WaitForScene("2_Metagame");
      WaitForLoad();
    }
    Player().WaitUntil("the journey", [] {
      const auto journey = Journey();
      return journey && journey->isEventLoaded() && journey->journeyProcessor();
    });
    PutAwayPopupsUntil("the village at rest", [] {
      return !WindowManager::Instance()->currentPopup &&
             InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
    return Journey();
  }
  /// From the open popup of level `first`: that level and the next won in a row, and back on the
  /// map, which grants the chest of the second.
  void WinTwoInARow(int first) {
    Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
    apps::LevelDriver level(Game());
    level.WaitForStableBoard();
    EXPECT_EQ(BlackBoard::Instance()->levelNumber, first);
    level.WinByHand();
    PlayOnTo(first + 1);
    level.WinByHand();
    Player().WaitForScene("2_LevelMap");
    Player().WaitFor("GrantRewardPopup");
  }
  /// After a won level, on through its ending and the next level's popup into that level.
  void PlayOnTo(int next) {
    Player().WaitUntil("the next level", [this, next] {
      const Ref<Window> popup = WindowManager::Instance()->currentPopup;
      if (popup && popup->windowId == "EventOffMap_PreLevelPopup" &&
          apps::Onlooker::TapPoint("EventOffMap_PreLevelPopup/Panel/Buttons/Play"))
        Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
      else if (apps::Onlooker::TapPoint("Skip"))
        Player().Tap("Skip");
      return !popup && BlackBoard::Instance()->levelNumber == next &&
             apps::LevelDriver::IsLevelLoaded() && AutoPlayer::IsLevelAwaitingMove();
    });
  }
  /// Two levels' progress on the trail, so that its first chest waits, and the journey's side
  /// button shown a second later; whether the chest waits.
  bool ShowTheSideButtonWithAChestWaiting(const Shared<EventInstanceMatch3OffMap>& journey,
                                          const Ref<EventMatch3OffMapIconButton>& button) {
    journey->AddProgressCurrency(1);
    journey->AddProgressCurrency(1);
    if (!journey->GetUncollectedPrize()) return false;
    button->Show();
    Game().StepSeconds(1);
    return true;
  }
  static Shared<EventInstanceMatch3OffMap> Journey() {
    return Events()->GetActiveEventOfGivenType<EventInstanceMatch3OffMap>(true);
  }
  /// From the village onto the map and into level 1, whose last move is lost; past the usual
  /// offer of moves, up to the journey's own.
  void LoseLevelOneUpToTheJourneysOffer() {
    OntoTheMap();
    Player().WaitFor("EventOffMap_PreLevelPopup");
    Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
    apps::LevelDriver level(Game());
    level.SpendTheLastMove();
    Player().WaitFor("NivoraExtenderScreen/Close");
    Player().Tap("NivoraExtenderScreen/Close");
    Player().WaitFor("NivoraEventExtenderScreen");
  }
  /// Onto the map, and the popup of its next level put away with the back key.
  void OntoTheMapWithItsLevelPutAway() {
    OntoTheMap();
    Player().WaitFor("EventOffMap_PreLevelPopup");
    Game().PressBack();
    Player().WaitUntilGone("EventOffMap_PreLevelPopup");
  }
  /// From the village, by the journey's button and the play button of its popup.
  void OntoTheMap() {
    Player().Tap("EventIcon_Journey(Clone)");
    Player().WaitFor("NivoraEventMatch3Popup");
    Player().WaitForText("Willow Trail");
    Player().Tap("NivoraEventMatch3Popup/Confirm");
    Player().WaitForScene("2_LevelMap");
    Player().WaitUntil("the map, uncovered", [] {
      const Ref<WindowManager> windows = WindowManager::Instance();
      return windows->currentWindow && windows->currentWindow->windowId == "LevelMap" &&
             !TransitionIsUp();
    });
  }
};

// The journey's play button leads onto the map behind the loading screen, with the journey as the
// game mode; the map's exit leads back to the village and to the main game's levels.
TEST_F(JourneyTest, ThePlayButtonLeadsOntoTheMapAndItsExitBack) {
  const auto journey = OnTheTrail();
  ASSERT_TRUE(journey);
  EXPECT_FALSE(journey->IsOnEventLevel());
  EXPECT_EQ(journey->nextLevelNumber(), 1);
  EXPECT_EQ(journey->currentLives(), 3);

  OntoTheMap();
  EXPECT_TRUE(journey->IsOnEventLevel());
  EXPECT_EQ(BlackBoard::Instance()->gameMode.get(), static_cast<IMatch3GameMode*>(journey.get()));
  // Only the bonus extender may run beside it.
  for (const auto& event : Events()->GetActiveMatch3Events())
    EXPECT_TRUE(event == journey || event.As<EventInstanceMatch3BonusExtender>()) << event->Id();

  // The map opens on the next level's popup; closed, the map stays.
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Player().WaitForText("Level 1/4");
  Game().PressBack();
  Player().WaitUntilGone("EventOffMap_PreLevelPopup");
  Player().Tap("LevelMap/Exit");
  Player().WaitForScene("2_Metagame");
  WaitForLoad();
  EXPECT_FALSE(journey->IsOnEventLevel());
  EXPECT_NE(BlackBoard::Instance()->gameMode.get(), static_cast<IMatch3GameMode*>(journey.get()));
  EXPECT_FALSE(ScoreSystem::CoinAmountModifier) << "the coins are the main game's again";
}

// The offers' badges go along onto the map and back; the map's screen takes their buttons away as
// it goes, and back in the village they take taps again.
TEST_F(JourneyTest, TheOffersBadgesTakeTapsInTheVillageAfterTheMap) {
  ASSERT_TRUE(OnTheTrail());
  OntoTheMapWithItsLevelPutAway();
  ASSERT_FALSE(FindComponents<OfferInGameBadge>().empty()) << "the offers beside the map";
  Player().Tap("LevelMap/Exit");
  Player().WaitForScene("2_Metagame");
  WaitForLoad();
  const auto badges = FindComponents<OfferInGameBadge>();
  ASSERT_FALSE(badges.empty());
  Player().WaitUntil("the village at rest", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  for (const auto& badge : badges)
    EXPECT_TRUE(badge->GetComponent<Button>()->interactable) << badge->sceneObject->Name();
  Player().Tap(badges.front()->sceneObject->Name());
  Player().WaitFor("NonStorePopup");
}

// A boost chosen on a journey level's popup stands on that level's board as it starts.
TEST_F(JourneyTest, ABoostChosenForAJourneyLevelStandsOnItsBoard) {
  ASSERT_TRUE(OnTheTrail());
  const auto card = Service::Get<MemoryCard>();  // Past the level that unlocks the boost.
  for (int level = 6; level < 8; ++level)
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
  Service::Get<InventoryService>()->SetBoostQuantity("BombAndLineClear", 1);
  OntoTheMap();
  Player().WaitFor("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
  Game().StepSeconds(1);
  for (const Ref<BoostUI>& boost : FindComponents<BoostUI>())
    if (boost->boostType() == "BombAndLineClear")
      Game().Tap(*Onlooker::PointOf(boost->sceneObject));
  Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
  apps::LevelDriver level(Game());
  level.WaitForStableBoard();
  EXPECT_TRUE(Journey()->IsOnEventLevel());
  EXPECT_EQ(KelvaneUtils::GetNumSpecialsOnBoard(), 2) << "the bomb and the line";
}

// In the journey's levels coins are halved, rounded up, and playing on costs 700 coins. A level
// lost on the last heart and left sends the walker back to level 1 with a refill in two hours; the
// chest of level 2, once earned, is not earned again on the second walk.
TEST_F(JourneyTest, LosingTheLastHeartSendsTheWalkerBackAndAnEarnedChestStaysEarned) {
  const auto journey = OnTheTrail();
  ASSERT_TRUE(journey);
  OntoTheMap();
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Game().PressBack();
  Player().WaitUntilGone("EventOffMap_PreLevelPopup");
  ASSERT_TRUE(ScoreSystem::CoinAmountModifier);
  EXPECT_EQ(ScoreSystem::CoinAmountModifier(25), 13);
  ASSERT_TRUE(StackedExtendersConfig::ModifyExtenderAmount);
  EXPECT_EQ(StackedExtendersConfig::ModifyExtenderAmount(900), 700);

  // Two levels won: the chest of level 2 is due, and the map grants it.
  const auto track = journey->journeyProcessor();
  journey->AddProgressCurrency(1);
  EXPECT_FALSE(journey->GetUncollectedPrize());
  journey->AddProgressCurrency(1);
  EXPECT_EQ(journey->nextLevelNumber(), 3);
  ASSERT_TRUE(journey->GetUncollectedPrize());
  Task<bool> grant = track->AwardPrizeInTrack(false);
  Game().StepUntil([&] { return grant.IsDone(); });
  EXPECT_TRUE(grant.Result());
  EXPECT_FALSE(journey->GetUncollectedPrize());

  // Level 3 played on the last heart.
  journey->SetLives(1);
  journey->PlayMatch3();
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
  apps::LevelDriver level(Game());
  level.WaitForStableBoard();
  EXPECT_EQ(BlackBoard::Instance()->levelNodeInfo->filename, "hollow-ferns");
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 3);
  level.MakeBestMove();
  Game().StepSeconds(1.5);
  EXPECT_EQ(journey->currentLives(), 0);
  EXPECT_TRUE(journey->MustResetProgress());

  // Left: the journey breaks as the level closes.
  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  const DateTime left = Service::Get<TimeService>()->UtcNow();
  LevelExits::ReturnToFrontEnd({});
  Player().WaitForScene("2_LevelMap");
  Player().WaitUntil("the map", [] {
    const Ref<WindowManager> windows = WindowManager::Instance();
    return windows->currentWindow && windows->currentWindow->windowId == "LevelMap";
  });
  EXPECT_EQ(journey->nextLevelNumber(), 1);
  EXPECT_EQ(journey->attempts(), 1);
  EXPECT_FALSE(journey->MustResetProgress());
  EXPECT_FALSE(journey->HasLife());
  Player().WaitUntil("the break reported at level 3", [&] {
    for (const Json& each : collector.Events("GameProgress"))
      if (each["event"]["customData"].Get("sub_category").StringOr("") == "journeylevel_3")
        return true;
    return false;
  });
  const TimeSpan remaining = journey->TimerLivesRemainingTime();
  ASSERT_NE(remaining, TimeSpan::MinValue()) << "the refill timer runs";
  const DateTime deadline = Service::Get<TimeService>()->UtcNow() - remaining;
  EXPECT_LE(std::abs((deadline - (left + TimeSpan::FromHours(2))).TotalSeconds()), 5.0);

  // The map walks the trail back to level 1 and, out of hearts, offers the refill instead of a
  // level.
  Player().WaitFor("EventOffMap_PopupTryAgain");
  EXPECT_EQ(journey->LastLevelUnlockSeen(), 1);
  EXPECT_EQ(Stones(), (std::vector<NodeState>{NodeState::CURRENT, NodeState::BLOCKED,
                                              NodeState::BLOCKED, NodeState::BLOCKED}))
      << "every stone reached falls back, and level 1 is the next again";
  Game().StepSeconds(0.5);
  std::vector<std::string> shown = Hearts();
  std::ranges::sort(shown);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Icon_Heart", "Icon_Heart", "Icon_Heart", "Icon_HeartBroken",
                                      "Icon_HeartBroken", "Icon_HeartBroken"}))
      << "a full row of hearts to buy over the map's broken ones";
  Player().WaitForText("Refill");
  Game().PressBack();
  Player().WaitUntilGone("EventOffMap_PopupTryAgain");

  // The map shows the hearts broken and the time to their refill.
  Game().StepSeconds(0.5);
  EXPECT_EQ(Hearts(), std::vector<std::string>(3, "Icon_HeartBroken"));
  EXPECT_TRUE(apps::Onlooker::Sees("LevelMap/Lives/Timer"));

  // Two levels walked again: the chest of level 2 is not due a second time.
  journey->AddProgressCurrency(1);
  journey->AddProgressCurrency(1);
  EXPECT_FALSE(journey->GetUncollectedPrize());
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 2);

  // The hearts come back when the refill time is over.
  PassTime(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(1));
  EXPECT_EQ(journey->currentLives(), 3);
  EXPECT_EQ(journey->TimerLivesRemainingTime(), TimeSpan::MinValue());
  Game().StepSeconds(1);
  EXPECT_EQ(Hearts(), std::vector<std::string>(3, "Icon_Heart"));
  EXPECT_FALSE(apps::Onlooker::Sees("LevelMap/Lives/Timer"));
  Player().WaitUntil("the refill reported as a bonus of three hearts", [&] {
    return CollectorHas("ItemAction", [&](const Json& event) {
      const Json& deltas = event["itemDeltas"];
      return event["reasonForBonus"].StringOr("") == "refill" &&
             FirstResourceOf(event) == "journey_lives" && deltas.Size() == 1 &&
             deltas[0]["credits"].IntOr() == 3 &&
             CustomOf(event, "sub_category") == journey->GetZuraId() &&
             CustomOf(event, "description") == "attempt_1";
    });
  });
}

// The map opens on the walker's next level, in view. Two levels won in a row lead back to it: the
// stones of both complete, the chest of level 2 is granted there, level 3 lights and its popup
// opens. A drag moves the trail sideways. The last level won, the map grants the great chest and
// leads back to the village with no popup for a level.
TEST_F(JourneyTest, WinsWalkTheTrailAndTheLastLeavesTheMap) {
  const auto journey = OnTheTrail();
  ASSERT_TRUE(journey);
  OntoTheMap();
  Player().WaitFor("EventOffMap_PreLevelPopup");
  EXPECT_EQ(Stones(), (std::vector<NodeState>{NodeState::CURRENT, NodeState::BLOCKED,
                                              NodeState::BLOCKED, NodeState::BLOCKED}));
  EXPECT_TRUE(StoneOnScreen(1)) << "the next level is in view";
  EXPECT_EQ(LitMilestones(), (std::vector<bool>{true, false}))
      << "a milestone for each prize, the next to earn lit";
  ASSERT_TRUE(OffMapController::Instance()->GetLevelNode(2)->prize()) << "a chest on level 2";
  EXPECT_FALSE(OffMapController::Instance()->GetLevelNode(3)->prize());

  // Level 1 and, straight after it, level 2; back on the map both stones complete and the chest is
  // granted there.
  WinTwoInARow(1);
  EXPECT_EQ(Stones(), (std::vector<NodeState>{NodeState::COMPLETED, NodeState::COMPLETED,
                                              NodeState::UNLOCKING, NodeState::BLOCKED}));
  EXPECT_TRUE(OffMapController::Instance()->sequencesPaused());
  EXPECT_TRUE(journey->GetUncollectedPrize());
  Player().WaitForText("Tap to collect");
  Player().Tap("Tap to collect");
  Player().WaitUntilGone("GrantRewardPopup");
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Player().WaitForText("Level 3/4");
  EXPECT_FALSE(journey->GetUncollectedPrize());
  EXPECT_EQ(Stones(), (std::vector<NodeState>{NodeState::COMPLETED, NodeState::COMPLETED,
                                              NodeState::CURRENT, NodeState::BLOCKED}));
  EXPECT_EQ(journey->LastLevelUnlockSeen(), 3);
  EXPECT_TRUE(StoneOnScreen(3));
  EXPECT_EQ(LitMilestones(), (std::vector<bool>{false, true}));
  const auto milestoneHeard = [&](std::string_view subCategory) {
    return CollectorHas("GameProgress", [&](const Json& event) {
      return CustomOf(event, "category") == "event" &&
             CustomOf(event, "sub_category") == subCategory;
    });
  };
  Player().WaitUntil("the first chest reported as a milestone",
                     [&] { return milestoneHeard("milestone_1, attempt_0"); });
  EXPECT_FALSE(milestoneHeard("milestone_2, attempt_0"));
  // The whole trail walked ends the journey, reported with no level left short.
  const auto completeHeard = [&] {
    return CollectorHas("GameProgress", [&](const Json& event) {
      return CustomOf(event, "category") == "event" && event["timeline"].ToString() == "End" &&
             CustomOf(event, "sub_category") == "attempt_0" &&
             event["customData"].Get("progress_made").IsNull();
    });
  };
  EXPECT_FALSE(completeHeard()) << "not halfway";

  // The trail scrolls under a finger once the map has let go of the input.
  Game().PressBack();
  Player().WaitUntilGone("EventOffMap_PreLevelPopup");
  Player().WaitUntil("the map takes input", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput &&
           !OffMapController::Instance()->scrollLocked();
  });
  const Vec2 before =
      *apps::Onlooker::PointOf(OffMapController::Instance()->GetLevelNode(3)->sceneObject);
  const Vec2 screen = Screen::Size();
  Game().Swipe({screen.x * 0.7f, screen.y * 0.5f}, {screen.x * 0.4f, screen.y * 0.5f}, 0.3);
  Game().StepSeconds(1);
  const Vec2 after =
      *apps::Onlooker::PointOf(OffMapController::Instance()->GetLevelNode(3)->sceneObject);
  EXPECT_LT(after.x, before.x - 50) << "the trail follows the finger";
  EXPECT_NEAR(after.y, before.y, 1) << "sideways only";

  // A tap on the lit stone opens its level; a locked one takes none.
  const auto locked = StoneOnScreen(4);
  if (locked) {
    Game().Tap(*locked);
    Game().StepSeconds(1);
    EXPECT_FALSE(WindowManager::Instance()->currentPopup);
  }
  const auto lit = StoneOnScreen(3);
  ASSERT_TRUE(lit);
  Game().Tap(*lit);
  Player().WaitFor("EventOffMap_PreLevelPopup");

  // Level 3 won leads on to level 4; that last one won, the map grants the great chest and leaves.
  WinTwoInARow(3);
  bool preLevelShown = false;
  Player().WaitUntil("the village", [&] {
    const Ref<Window> popup = WindowManager::Instance()->currentPopup;
    preLevelShown = preLevelShown || (popup && popup->windowId == "EventOffMap_PreLevelPopup");
    if (popup && popup->windowId == "GrantRewardPopup" && apps::Onlooker::Reads("Tap to collect"))
      Player().Tap("Tap to collect");
    return Scenes::Active() && Scenes::Active()->Name() == "2_Metagame";
  });
  EXPECT_FALSE(preLevelShown);
  Player().WaitUntil("the village takes input", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  EXPECT_EQ(journey->nextLevelNumber(), 5);
  EXPECT_FALSE(journey->GetUncollectedPrize());
  Player().WaitUntil("the great chest reported as a milestone",
                     [&] { return milestoneHeard("milestone_2, attempt_0"); });

  Player().WaitUntil("the journey reported walked to its end at the first attempt", completeHeard);
}

// Straight after a won level the next one's popup opens over the level's scenery: it pictures the
// screen it opens over for its backdrop, so it opens only once the frost over the level's end has
// melted away, and not over a picture of that frost.
TEST_F(JourneyTest, TheNextLevelsPopupOpensOverTheSceneryOnceTheFrostHasGone) {
  ASSERT_TRUE(OnTheTrail());
  OntoTheMap();
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
  apps::LevelDriver level(Game());
  level.WaitForStableBoard();
  level.WinByHand();
  bool frostWhenAsked = false;
  Player().WaitUntil("the next level's popup", [&] {
    const Ref<Window> popup = WindowManager::Instance()->currentPopup;
    if (!popup || popup->windowId != "EventOffMap_PreLevelPopup") return false;
    frostWhenAsked = bool(FindComponent<ScreenTransition>());
    return true;
  });
  EXPECT_FALSE(frostWhenAsked);
  EXPECT_EQ(Scenes::Active()->Name(), "3_Game") << "on from the level, not the map";
  Player().WaitForText("Level 2/4");
}

// The testers' page of the journey sets its hearts and its walk by hand, and shortens the refill.
TEST_F(JourneyTest, TheDebugPageSetsTheHeartsAndTheWalk) {
  const auto journey = OnTheTrail(true);
  ASSERT_TRUE(journey);
  OntoTheMapWithItsLevelPutAway();

  Player().Tap("PanelButton");
  Player().Tap("Off Map >>> ");
  Player().WaitForText("\t Refill 3 Lives");
  Player().Tap("\t Add 1 progress");
  EXPECT_EQ(journey->nextLevelNumber(), 2);
  Player().Tap("\t Remove 1 life");
  EXPECT_EQ(journey->currentLives(), 2);
  Player().Tap("\t Toggle short lives timer");
  EXPECT_EQ(journey->offMapEventData()->LivesTimerDuration(), TimeSpan::FromSeconds(10));
  // The last buttons lie further down the page.
  const Vec2 from = *apps::Onlooker::TapPoint("\t Remove 1 life");
  Game().Swipe(from, from + Vec2{0, 400}, 0.3);
  Game().StepSeconds(1);
  Player().Tap("\t Clear ∞ Lives");
  EXPECT_EQ(journey->currentLives(), 0);
  EXPECT_EQ(journey->nextLevelNumber(), 1) << "the walk breaks with the last heart";
  EXPECT_EQ(journey->attempts(), 1);
  // No heart was lost in a level, so no refill is due: the page refills them.
  Game().StepSeconds(11);
  EXPECT_EQ(journey->currentLives(), 0);
  Player().Tap("\t Refill 3 Lives");
  EXPECT_EQ(journey->currentLives(), 3);
  Player().Tap("\t Toggle short lives timer");
  EXPECT_EQ(journey->offMapEventData()->LivesTimerDuration(), TimeSpan::FromHours(2));
}

// While a chest waits on the trail, the journey's side button says so in place of its countdown
// and shows its badge; a tap puts the countdown back, is reported and opens the journey's popup.
TEST_F(JourneyTest, TheSideButtonCallsForAChestThatWaits) {
  const auto journey = OnTheTrail();
  ASSERT_TRUE(journey);
  const auto button = journey->iconButton.As<EventMatch3OffMapIconButton>();
  ASSERT_TRUE(button) << "the journey's own side button";
  EXPECT_FALSE(button->showsClaimText());

  ASSERT_TRUE(ShowTheSideButtonWithAChestWaiting(journey, button));
  EXPECT_TRUE(button->showsClaimText());
  EXPECT_TRUE(apps::Onlooker::Reads("Claim!"));
  const Ref<SceneObject> badge = apps::Onlooker::Find("EventIcon_Journey/Badge").front();
  EXPECT_GT(badge->transform->LocalScale().x, 0.9f) << "the badge is up";

  const auto clicks = [&] {
    const auto& collector =
        local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
    int count = 0;
    for (const Json& each : collector.Events("GameInteraction"))
      if (each["event"]["featureId"].ToString() == journey->GetZuraId() &&
          each["event"]["interactionType"].ToString() == "click" &&
          each["event"]["description"].ToString().empty())
        ++count;
    return count;
  };
  const int before = clicks();
  Player().Tap("EventIcon_Journey(Clone)");
  Player().WaitFor("NivoraEventMatch3Popup");
  EXPECT_FALSE(button->showsClaimText());
  EXPECT_FALSE(apps::Onlooker::Reads("Claim!"));
  Player().WaitUntil("the tap reported", [&] { return clicks() > before; });
}

// A side button hidden through the plain button type still drops the journey's claim text, so that
// it shows the countdown when it is next shown with no chest waiting.
TEST_F(JourneyTest, HidingTheSideButtonAsAPlainButtonDropsItsClaimText) {
  const auto journey = OnTheTrail();
  ASSERT_TRUE(journey);
  const auto button = journey->iconButton.As<EventMatch3OffMapIconButton>();
  ASSERT_TRUE(button);
  ASSERT_TRUE(ShowTheSideButtonWithAChestWaiting(journey, button));
  ASSERT_TRUE(button->showsClaimText());

  const Ref<IconButton> plain = button;
  plain->Hide();
  EXPECT_TRUE(button->isHidden);
  EXPECT_FALSE(button->showsClaimText()) << "the claim text goes with the button";
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// A journey level is reported as started from the journey's map, and played at the journey's map.
TEST_F(JourneyTest, AJourneyLevelIsReportedFromTheJourneysMap) {
  ASSERT_TRUE(OnTheTrail());
  OntoTheMap();
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
  apps::LevelDriver(Game()).WaitForStableBoard();
  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  Player().WaitUntil("the round's start", [&] { return !collector.Events("RoundStart").empty(); });
  const Json start = collector.Events("RoundStart").back()["event"];
  EXPECT_EQ(start["customData"].Get("src").StringOr(""), "journey_map");
  EXPECT_EQ(start["playerState"]["location"].StringOr(""), "journeymap");
}

// Out of moves in a journey level, the usual offer of more moves comes first; put away, the
// journey's own screen shows its hearts with the one at stake still whole.
TEST_F(JourneyTest, OutOfMovesTheJourneysScreenShowsTheHeartAtStake) {
  const auto journey = OnTheTrail();
  ASSERT_TRUE(journey);
  LoseLevelOneUpToTheJourneysOffer();
  Game().StepSeconds(1);
  const auto screen = apps::Onlooker::Find("NivoraEventExtenderScreen").front()->transform;
  int whole = 0, broken = 0;
  for (const auto& heart : FindComponents<OffMapEventLive>()) {
    if (!heart->transform->IsChildOf(screen)) continue;
    const std::string sprite = heart->heartImage->sprite ? heart->heartImage->sprite->name : "";
    ++(sprite == "Icon_Heart" ? whole : broken);
  }
  EXPECT_EQ(whole + broken, 3);
  EXPECT_EQ(whole, std::min(journey->currentLives() + 1, 3)) << "the heart at stake is whole";
}

// A level lost with hearts left: past the two offers of moves, the journey's own retry popup, with
// its milestones and the level's number on the trail, takes one heart and starts the level again.
TEST_F(JourneyTest, ALevelLostWithHeartsLeftIsRetriedFromTheJourneysPopup) {
  const auto journey = OnTheTrail();
  ASSERT_TRUE(journey);
  const int lives = journey->currentLives();
  LoseLevelOneUpToTheJourneysOffer();
  Player().WaitFor("NivoraEventExtenderScreen/Close");
  Player().Tap("NivoraEventExtenderScreen/Close");
  Player().WaitFor("EventOffMap_RetryPopup");
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("NivoraRetryPopup"));
  EXPECT_EQ(journey->currentLives(), lives - 1);
  Player().WaitForText("Level 1/4");
  EXPECT_EQ(LitMilestones().size(), 2u) << "the trail's two chests stand on the popup";
  Player().Tap("EventOffMap_RetryPopup/Panel/Buttons/Play");
  Player().WaitUntil("level 1 again", [] {
    return !WindowManager::Instance()->currentPopup && apps::LevelDriver::IsLevelLoaded() &&
           AutoPlayer::IsLevelAwaitingMove();
  });
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 1);
  EXPECT_TRUE(journey->IsOnEventLevel());
}

// Past level 8 the piggy bank runs. When it reached a new stage during the journey's levels, the
// map shows it once the stones and the chest are done with, and the next level's popup only after
// it is put away.
TEST_F(JourneyTest, ABankThatFilledOnTheTrailShowsBeforeTheNextLevelsPopup) {
  // A bank lasts three days: this one began two days and 22 hours before.
  const auto journey = OnTheTrail(false, 9, "2027-03-17T12:00:00Z");
  ASSERT_TRUE(journey);
  const auto bank = Service::Get<PiggyBankService>();
  ASSERT_TRUE(bank && bank->IsActive(true));
  OntoTheMap();
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Player().Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
  apps::LevelDriver level(Game());
  level.WaitForStableBoard();
  level.WinByHand();
  PlayOnTo(2);
  // A coin short of the stage at which the pig can be opened: level 2's coins take it there.
  Service::Get<MemoryCard>()->store->GetPiggyBankMemoryCardRecord()->accumulatedCoins = 99;
  level.WinByHand();
  Player().WaitForScene("2_LevelMap");
  Player().WaitFor("GrantRewardPopup");
  EXPECT_GE(bank->GetCoinsTotal(), 100);
  EXPECT_TRUE(bank->HasStatesChanged());
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("PiggyBankPopup")) << "the chest first";
  Player().WaitForText("Tap to collect");
  Player().Tap("Tap to collect");
  Player().WaitFor("PiggyBankPopupInner/Close");
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("EventOffMap_PreLevelPopup"));
  EXPECT_TRUE(OffMapController::Instance()->sequencesPaused());
  EXPECT_EQ(journey->LastLevelUnlockSeen(), 3);
  EXPECT_EQ(InputManager::Instance()->State, InputManagerState::WaitingForInput)
      << "the map lets go of the input while the bank waits for the player";
  Player().Tap("PiggyBankPopupInner/Close");
  Player().WaitFor("EventOffMap_PreLevelPopup");
  Player().WaitForText("Level 3/4");
  EXPECT_FALSE(bank->HasStatesChanged()) << "seen";
}

// On the journey the testers' window lists its own trigger, which opens its refill offer.
TEST_F(JourneyTest, TheTestersTriggerOpensTheJourneysRefillOffer) {
  const auto journey = OnTheTrail(true);
  ASSERT_TRUE(journey);
  OntoTheMapWithItsLevelPutAway();
  WindowManager::Instance()->NavigateTo("DebugTriggerPopup");
  Player().Tap("Select a trigger of type Popup");
  Player().Tap(journey->Id() + "_EventOffMap_PopupTryAgain");
  Player().WaitFor("EventOffMap_PopupTryAgain");
}

}  // namespace
}  // namespace quillmoor
