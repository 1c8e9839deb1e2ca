#include <cstdio>
#include <fstream>
#include <sstream>

#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/events/EventService.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/instance/EventInstance.h"
#include "game/events/missions/Mission.h"
#include "game/events/missions/MissionService.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/events/LiveEventsTest.h"
#include "support/Soak.h"

namespace quillmoor {
namespace {

/// What the last saved start left of every event and mission: its prizes earned and its progress.
/// It lives beside the save, so that each start, in a process of its own, can compare.
class Ledger {
 public:
  static std::string Path() {
    return engine::Settings::GetString("data.dir") + "/events-ledger.json";
  }

  static Json Read() {
    std::ifstream file(Path());
    std::stringstream text;
    text << file.rdbuf();
    return Json::TryParse(text.str()).value_or(Json::Object());
  }

  /// The game's events and missions as they are now.
  static Json Take() {
    Json ledger = Json::Object();
    for (const auto& event : Service::Get<EventService>()->activatedEvents()) {
      if (!event) continue;
      const auto match3 = event.As<EventInstanceMatch3>();
      const auto track = match3 ? match3->prizeTrackProcessor : nullptr;
      if (!track) continue;
      ledger.Set(event->Id(),
                 Json::Object({{"earned", track->GetProgressValueOfLastPrizeEarned()},
                               {"progress", track->GetProgressInPrizeTrack()},
                               {"resets", Resets(*event)},
                               {"single", bool(track.As<SinglePrizeTrackProcessor>())}}));
    }
    if (const auto missions = Service::Get<MissionService>()) {
      for (const auto& mission : missions->missions())
        ledger.Set("mission:" + mission->GetUid(),
                   Json::Object({{"progress", mission->GetCurrentProgress()},
                                 {"total", mission->GetTotalProgress()}}));
    }
    return ledger;
  }

  static void Write(const Json& ledger) { std::ofstream(Path()) << ledger.Dump(); }

 private:
  /// Kinds whose track starts over by their rules: a lost streak, the keeper's next map.
  static bool Resets(const EventInstance& event) {
    return dynamic_cast<const EventInstanceMatch3WinStreak*>(&event) ||
           dynamic_cast<const EventInstanceMatch3EndOfContent*>(&event);
  }
};

/// A week of server time with every shipped event running: starts six hours apart and now and then
/// back, a level played in each, some killed in a level without a save. What a saved start left
/// is never lost, no prize is earned twice and no mission counts past its total.
class EventsSoakTest : public LiveEventsTest {
 protected:
  void Start(const std::string& when, bool kill, int level) {
    engine::Settings::Set("clock.start", when);
    Launch();
    BackInTheVillage();
    CloseEventPopups();
    Compare(Ledger::Read(), Ledger::Take());

    Service::Get<EventService>()->GetActiveMatch3Events();  // The events follow the level.
    apps::LevelDriver driver(Game());
    if (kill) {
      driver.Start(std::to_string(level));
      driver.MakeBestMove();
      Game().StepSeconds(1);
      Check(Ledger::Take());
      std::fflush(nullptr);
      std::_Exit(HasFailure() ? 1 : 0);  // Nothing is shut down or saved.
    }
    driver.Start(std::to_string(level));
    driver.Play(AutoPlayerConfig());
    Game().StepSeconds(2);
    CloseEventPopups();
    Service::Get<MemoryCard>()->SaveGame(false);
    const Json now = Ledger::Take();
    Check(now);
    Ledger::Write(now);
  }

  void CloseEventPopups() {
    for (int i = 0; i < 6; ++i) {
      Game().StepSeconds(1.5);
      for (const char* popup : {"NivoraEventMatch3Popup", "GrantRewardPopup"})
        if (apps::Onlooker::Sees(popup)) WindowManager::Instance()->ClosePopup(popup);
    }
  }

  /// Each record on its own: prizes earned within the progress, missions within their totals.
  static void Check(const Json& ledger) {
    for (const auto& [id, entry] : ledger.Members()) {
      if (id.starts_with("mission:")) {
        EXPECT_LE(entry["progress"].AsInt(), entry["total"].AsInt())
            << id << " counted past its total";
      } else if (entry["single"].BoolOr()) {
        // A prize is earned at most once: never past the progress that earns it.
        EXPECT_LE(entry["earned"].AsInt(), entry["progress"].AsInt()) << id << " earned ahead";
      }
    }
  }

  /// What was saved is still there: nothing went backwards but by a kind's own reset.
  static void Compare(const Json& before, const Json& now) {
    for (const auto& [id, entry] : before.Members()) {
      const Json* later = now.Find(id);
      if (!later) continue;  // The event ended, or the mission was completed.
      if (id.starts_with("mission:")) {
        EXPECT_GE((*later)["progress"].AsInt(), entry["progress"].AsInt())
            << id << " lost progress";
      } else if (!entry["resets"].BoolOr()) {
        EXPECT_GE((*later)["progress"].AsInt(), entry["progress"].AsInt()) << id << " went back";
        EXPECT_GE((*later)["earned"].AsInt(), entry["earned"].AsInt()) << id << " lost a prize";
      }
    }
  }
};

TEST_F(EventsSoakTest, SoakAWeekOfEventsKeepsWhatWasSavedAndEarnsEachPrizeOnce) {
  engine::Settings::Set("events.rollingWindows", "true");
  HaveWon(6, "2026-12-01T10:00:00Z");
  RandomStream random(5);
  const DateTime first = DateTime(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc);
  const int starts = SoakSize(4, 28);  // A week of six-hour steps in the long form.
  int hours = 0;
  for (int start = 0; start < starts; ++start) {
    hours += start % 5 == 4 ? -12 : 6;  // Now and then the clock goes back.
    const bool kill = random.Range(0, 3) == 0;
    const int level = 7 + start % 6;
    const std::string when = (first + TimeSpan::FromHours(hours)).ToString("O");
    PlayAnEarlierStart([&] { Start(when, kill, level); });
    if (HasFailure()) return;
  }
  // The run had something to keep: the events and the board's missions.
  const Json ledger = Ledger::Read();
  int events = 0, missions = 0;
  for (const auto& [id, entry] : ledger.Members())
    ++(id.starts_with("mission:") ? missions : events);
  EXPECT_GE(events, 3);
  EXPECT_GE(missions, 2);
}

}  // namespace
}  // namespace quillmoor
