#include <algorithm>

#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/reflect/Type.h"
#include "engine/system/Settings.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/events/EventService.h"
#include "game/events/challenge/ChallengePopupContent.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/missions/Mission.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/events/LiveEventsTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

constexpr char kBoard[] = "board_20261227";
constexpr char kFirstDay[] = "2026-12-27T12:00:00Z";
constexpr char kSecondDay[] = "2026-12-28T12:00:00Z";

/// A player past the first levels while the notice board runs: 28 notices over 14 days, released
/// daily, so two a day, in three slots.
class ChallengeTest : public LiveEventsTest {
 protected:
  void InTheVillage(const char* when) {
    engine::Settings::Set("clock.start", when);
    Launch();
    BackInTheVillage();
    // As a player would: the popups of the start are closed one after another.
    for (int i = 0; i < 6; ++i) {
      Game().StepSeconds(1.5);
      if (apps::Onlooker::TapPoint("NivoraEventMatch3Popup/Close"))
        Player().Tap("NivoraEventMatch3Popup/Close");
    }
    Player().WaitUntil("the room's meter to settle", [] {
      return InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
    Player().WaitUntil("the board's missions",
                       [] { return Board() && Board()->challengeService(); });
  }

  /// On the first day, past the board's intro, to a player who has won four levels.
  Shared<EventInstanceMatch3Challenge> TheBoardUnderWay() {
    HaveWon(4, "2026-12-01T10:00:00Z");
    InTheVillage(kFirstDay);
    Service::Get<MemoryCard>()->eventsSaveData->SetViewedIntro(kBoard);
    const auto board = Board();
    board->SetInProgress();
    return board;
  }
  static Shared<EventInstanceMatch3Challenge> Board() {
    const auto events = Service::Get<EventService>();
    return events ? events->GetActiveEventInstance(kBoard).As<EventInstanceMatch3Challenge>()
                  : nullptr;
  }
  static std::vector<Shared<Mission>> Missions() {
    return Board()->challengeService()->GetActiveMissions();
  }
  void Play(const char* name, apps::LevelResult::Outcome outcome, bool keepsWinPopup = false) {
    Service::Get<EventService>()->GetActiveMatch3Events();  // The events follow the level.
    apps::LevelDriver level(Game());
    level.Start(name);
    if (outcome == apps::LevelResult::Outcome::lost) {
      level.MakeBestMove();
      level.WaitForStableBoard();
      Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
    }
    AutoPlayerConfig config;
    config.keepsWinPopup = keepsWinPopup;
    ASSERT_EQ(level.Play(config).outcome, outcome);
    Game().StepSeconds(1);
  }
};

// Two notices at first and the third the next day; a won level counts, opens the board by itself
// and a lost one does not count, the count survives a restart, and a notice completed in the popup
// moves the track one dot.
TEST_F(ChallengeTest, NoticesComeTwoADayCountWonLevelsAndMoveTheTrackWhenDone) {
  HaveWon(4, "2026-12-01T10:00:00Z");
  PlayAnEarlierStart([this] {
    InTheVillage(kFirstDay);
    Service::Get<MemoryCard>()->eventsSaveData->SetViewedIntro(kBoard);  // As after its intro.
    Board()->SetInProgress();
    const auto missions = Missions();
    ASSERT_EQ(missions.size(), 2u) << "two notices the first day";
    EXPECT_EQ(missions[0]->GetUid(), std::string(kBoard) + "_00_Mission_Levels_3");
    Play("5", apps::LevelResult::Outcome::won, true);
    EXPECT_EQ(missions[0]->GetCurrentProgress(), 1);
    // Back in the village the board opens by itself, shows the new progress and closes again.
    // Past the win popup, the boost it unlocks and the prizes of the other events.
    Player().WaitFor("WinPopup");
    for (int i = 0; i < 20 && !apps::Onlooker::Sees("MetaGameMain"); ++i) {
      for (const char* next :
           {"GrantRewardPopup/Scrim", "Buy", "WinPopup/BackToStory", "WinPopup/Scrim"}) {
        if (!apps::Onlooker::TapPoint(next)) continue;
        Player().Tap(next);
        break;
      }
      Game().StepSeconds(1);
    }
    Player().WaitForScene("2_Metagame");
    Player().WaitUntil("the board to show its progress",
                       [&] { return missions[0]->GetUIProgressLastDisplayed() == 1; });
    Player().WaitUntil("the board to close by itself",
                       [] { return !apps::Onlooker::Sees("EventContent_Challenge(Clone)"); });
    Play("6", apps::LevelResult::Outcome::lost);
    EXPECT_EQ(missions[0]->GetCurrentProgress(), 1) << "a lost level counts nothing";
    Service::Get<MemoryCard>()->SaveGame(false);
  });

  InTheVillage(kSecondDay);
  const auto board = Board();
  auto missions = Missions();
  ASSERT_EQ(missions.size(), 3u) << "the third notice the next day";
  EXPECT_EQ(missions[0]->GetCurrentProgress(), 1) << "the count survived the restart";
  // A notice the first day's level finished was completed by the board that opened after it.
  const int dots = board->prizeTrackProcessor->GetProgressInPrizeTrack();

  missions[0]->SetCurrentProgress(2);
  ASSERT_TRUE(missions[0]->IsComplete());
  // The won level may have finished other notices too: each done notice is one dot.
  const auto done =
      std::count_if(missions.begin(), missions.end(),
                    [](const Shared<Mission>& mission) { return mission->IsComplete(); });
  board->OnIconButtonClicked();
  Player().WaitFor("NivoraEventMatch3Popup");
  Player().WaitUntil("the notices to be done", [&] {
    return board->prizeTrackProcessor->GetProgressInPrizeTrack() == dots + int(done);
  });
  Game().StepSeconds(3);
  EXPECT_EQ(board->prizeTrackProcessor->GetProgressInPrizeTrack(), dots + int(done))
      << "a dot each";
  // The day's tickets are spent: the freed slot shows the time to the next notice.
  const Json slots = board->challengeService()->GetActiveMissionUids();
  EXPECT_EQ(slots[0].AsString(), ChallengeService::INVALID_MISSION_UID);
  Player().WaitForText("New notice in");

  // The collector heard of the notice as begun and as done, under the board's own id.
  const auto task = [&](std::string timeline) {
    return [&, timeline](const Json& event) {
      return CustomOf(event, "category") == "event" && event["timeline"].ToString() == timeline &&
             event["taskId"].StringOr("") == board->GetZuraId() &&
             CustomOf(event, "sub_category") == missions[0]->GetZuraId();
    };
  };
  EXPECT_TRUE(Game().StepUntil([&] {
    return CollectorHas("GameProgress", task("Start")) && CollectorHas("GameProgress", task("End"));
  }));
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// A level about to be lost that would move a task: after the usual offer is declined, the board's
// own extra-moves screen lists that task with what the level would add.
TEST_F(ChallengeTest, ALostLevelWithATaskMovedOffersTheBoardsExtraMoves) {
  HaveWon(4, "2026-12-01T10:00:00Z");
  InTheVillage(kFirstDay);
  Service::Get<MemoryCard>()->eventsSaveData->SetViewedIntro(kBoard);
  Board()->SetInProgress();
  const auto missions = Missions();
  ASSERT_EQ(missions.size(), 2u);
  Service::Get<EventService>()->GetActiveMatch3Events();
  apps::LevelDriver level(Game());
  level.Start("5");
  // "Win 3 levels" would take this level, if it were won.
  ASSERT_EQ(missions[0]->GetUnsavedProgress(), 1);
  level.SpendTheLastMove();
  Player().WaitFor("NivoraExtenderScreen/Close");
  Player().Tap("NivoraExtenderScreen/Close");
  Player().WaitFor("NivoraChallengeExtenderScreen");
  Player().WaitForText("1/3");
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// Updates asked for again and again while one waits for the next notice leave a single waiting
// update: when the notice is due the board updates once, not once per ask.
TEST_F(ChallengeTest, RepeatedUpdatesLeaveOneWaitingUpdate) {
  HaveWon(4, "2026-12-01T10:00:00Z");
  InTheVillage(kFirstDay);
  const auto board = Board();
  const auto next = board->challengeService()->GetTimeToReleaseNextSetOfLevels();
  ASSERT_TRUE(next);
  WallClock::Set(*next - TimeSpan::FromSeconds(3));
  Service::Get<TimeService>()->InitServerTime();
  int updates = 0;
  const auto handler = board->OnChallengeServiceUpdated.AddOwnerless([&updates] { ++updates; });
  for (int ask = 0; ask < 3; ++ask) board->UpdateChallengeService();
  ASSERT_EQ(updates, 3);
  Game().StepSeconds(8);
  EXPECT_EQ(updates, 4) << "one waiting update, not one per ask";
  board->OnChallengeServiceUpdated.Remove(handler);
}

// A notice done in the board's popup that reaches a milestone grants its prize once: the popup
// that shows the prize does not grant it a second time, even when nothing delays it.
TEST_F(ChallengeTest, AMilestoneReachedInThePopupGrantsItsPrizeOnce) {
  const auto board = TheBoardUnderWay();
  board->prizeTrackProcessor->AddPrizeTrackProgress(2);  // One dot short of the first milestone.
  const auto missions = Missions();
  ASSERT_FALSE(missions.empty());
  missions[0]->SetCurrentProgress(missions[0]->GetTotalProgress());
  ASSERT_TRUE(missions[0]->IsComplete());
  const auto inventory = Service::Get<InventoryService>();
  const int coins = inventory->coins();

  board->OnIconButtonClicked();
  Player().WaitFor("ChallengeMilestone(Clone)");
  // Without its burst the milestone does not wait at all before its prize shows.
  for (const auto& icon : FindComponents<EventMatch3ChallengeMilestoneIcon>())
    icon->GetType()
        .FindField("_chestCollectionParticleSystemPrefab")
        ->Set(icon.Get(), Ref<SceneObject>());
  Player().WaitFor("GrantRewardPopup");
  Game().StepSeconds(3);
  Player().Tap("GrantRewardPopup/Scrim");
  Player().WaitUntilGone("GrantRewardPopup");
  Game().StepSeconds(3);
  EXPECT_EQ(board->prizeTrackProcessor->GetProgressInPrizeTrack(), 3);
  EXPECT_EQ(inventory->coins(), coins + 150) << "the first milestone's coins, once";
}

// A player who opens the board with a notice done watches its tick, and is then given the ways on:
// the close and the play button, with or without a milestone's prize on the way.
TEST_F(ChallengeTest, TheBoardWithANoticeDoneGivesItsButtonsBackOnceItsTickHasPlayed) {
  const auto board = TheBoardUnderWay();
  for (const int track : {0, 2}) {
    board->prizeTrackProcessor->AddPrizeTrackProgress(
        track - board->prizeTrackProcessor->GetProgressInPrizeTrack());
    const auto missions = Missions();
    ASSERT_FALSE(missions.empty());
    missions[0]->SetCurrentProgress(missions[0]->GetTotalProgress());
    board->OnIconButtonClicked();
    Player().WaitFor("NivoraEventMatch3Popup");
    const auto waysOn = [] {
      return apps::Onlooker::TapPoint("NivoraEventMatch3Popup/Close") &&
             apps::Onlooker::TapPoint("NivoraEventMatch3Popup/Panel/Buttons/Confirm");
    };
    for (int step = 0; step < 60 && !waysOn(); ++step) {
      Game().StepSeconds(0.5);
      if (apps::Onlooker::TapPoint("GrantRewardPopup/Scrim"))
        Player().Tap("GrantRewardPopup/Scrim");
    }
    ASSERT_TRUE(waysOn()) << "track at " << track << "\n" << apps::Onlooker::DescribeScreen();
    Player().Tap("NivoraEventMatch3Popup/Close");
    Player().WaitUntilGone("NivoraEventMatch3Popup");
  }
}

}  // namespace
}  // namespace quillmoor
