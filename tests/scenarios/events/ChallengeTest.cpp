#include <algorithm>

#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/system/Settings.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/events/EventService.h"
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
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

constexpr char kBoard[] = "board_20261227";
constexpr char kFirstDay[] = "2026-12-27T12:00:00Z";
constexpr char kSecondDay[] = "2026-12-28T12:00:00Z";

/// A player past the first levels while the notice board runs: 28 notices over 14 days, released
/// daily, so two a day, in three slots.
class ChallengeTest : public WorldTest {
 protected:
  void InTheVillage(const char* when) {
    engine::Settings::Set("clock.start", when);
    Launch();
    Player().WaitForFirstWindow();
    if (apps::Onlooker::TapPoint("Accept all")) Player().Tap("Accept");
    Player().Tap("Play");
    Player().WaitForScene("2_Metagame");
    WaitForLoad();
    for (int i = 0; i < 4; ++i) {
      Game().StepSeconds(1.5);
      if (apps::Onlooker::Sees("NivoraEventMatch3Popup"))
        WindowManager::Instance()->ClosePopup("NivoraEventMatch3Popup");
    }
    Player().WaitUntil("the room's meter to settle", [] {
      return InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
    Player().WaitUntil("the board's missions",
                       [] { return Board() && Board()->challengeService(); });
  }

  static Shared<EventInstanceMatch3Challenge> Board() {
    const auto events = Service::Get<EventService>();
    return events ? events->GetActiveEventInstance(kBoard).As<EventInstanceMatch3Challenge>()
                  : nullptr;
  }
  static std::vector<Shared<Mission>> Missions() {
    return Board()->challengeService()->GetActiveMissions();
  }
  void Play(const char* name, apps::LevelResult::Outcome outcome) {
    Service::Get<EventService>()->GetActiveMatch3Events();  // The events follow the level.
    apps::LevelDriver level(Game());
    level.Start(name);
    if (outcome == apps::LevelResult::Outcome::lost) {
      level.MakeBestMove();
      level.WaitForStableBoard();
      Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
    }
    ASSERT_EQ(level.Play(AutoPlayerConfig()).outcome, outcome);
    Game().StepSeconds(1);
  }
};

// Two notices at first and the third the next day; a won level counts and a lost one does not,
// the count survives a restart, and a notice completed in the popup moves the track one dot.
TEST_F(ChallengeTest, NoticesComeTwoADayCountWonLevelsAndMoveTheTrackWhenDone) {
  engine::Settings::Set("clock.start", "2026-12-01T10:00:00Z");
  PlayAnEarlierStart([this] {
    Player().WaitForFirstWindow();
    EnterTheVillage();
    WaitForLoad();
    TakeTheWelcomeReward();
    const auto card = Service::Get<MemoryCard>();
    card->planetProgression->AddProgression("Primary", "levelNodes");
    for (int level = 0; level < 4; ++level)
      card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
    card->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");
    card->SaveGame(false);
  });
  PlayAnEarlierStart([this] {
    InTheVillage(kFirstDay);
    const auto missions = Missions();
    ASSERT_EQ(missions.size(), 2u) << "two notices the first day";
    EXPECT_EQ(missions[0]->GetUid(), std::string(kBoard) + "_00_Mission_Levels_3");
    Play("5", apps::LevelResult::Outcome::won);
    EXPECT_EQ(missions[0]->GetCurrentProgress(), 1);
    Play("6", apps::LevelResult::Outcome::lost);
    EXPECT_EQ(missions[0]->GetCurrentProgress(), 1) << "a lost level counts nothing";
    Service::Get<MemoryCard>()->SaveGame(false);
  });

  InTheVillage(kSecondDay);
  const auto board = Board();
  auto missions = Missions();
  ASSERT_EQ(missions.size(), 3u) << "the third notice the next day";
  EXPECT_EQ(missions[0]->GetCurrentProgress(), 1) << "the count survived the restart";
  EXPECT_EQ(board->prizeTrackProcessor->GetProgressInPrizeTrack(), 0);

  missions[0]->SetCurrentProgress(2);
  ASSERT_TRUE(missions[0]->IsComplete());
  // The won level may have finished other notices too: each done notice is one dot.
  const auto done =
      std::count_if(missions.begin(), missions.end(),
                    [](const Shared<Mission>& mission) { return mission->IsComplete(); });
  Service::Get<MemoryCard>()->eventsSaveData->SetViewedIntro(kBoard);
  board->SetInProgress();
  board->OnIconButtonClicked();
  Player().WaitFor("NivoraEventMatch3Popup");
  Player().WaitUntil("the notices to be done", [&] {
    return board->prizeTrackProcessor->GetProgressInPrizeTrack() == int(done);
  });
  Game().StepSeconds(3);
  EXPECT_EQ(board->prizeTrackProcessor->GetProgressInPrizeTrack(), int(done)) << "a dot each";
  const Json slots = board->challengeService()->GetActiveMissionUids();
  EXPECT_EQ(slots[0].AsString(), std::string(kBoard) + "_03_Mission_Bombs_5")
      << "the waiting ticket fills the first freed slot";
}

}  // namespace
}  // namespace quillmoor
