#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/loop/FrameLoop.h"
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

/// Where the ledger keeps every event's grants.
constexpr char kGrants[] = "grants";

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

  /// The lap a track is on: a repeating track pays its prizes again on each lap, and stays full
  /// after its last one. Single tracks have one lap.
  static int Lap(const PrizeTrackProcessor& track) {
    const auto* laps = dynamic_cast<const RepeatablePrizeTrackProcessor*>(&track);
    if (!laps) return 0;
    const int last = laps->GetNumberOfPrizeTracks();
    return last == 0 ? laps->laps() : std::min(laps->laps(), last);
  }

  /// A repeating track past its last lap stays full: what it records after that grants nothing,
  /// since no prize is left to take.
  static bool Finished(const PrizeTrackProcessor& track) {
    const auto* laps = dynamic_cast<const RepeatablePrizeTrackProcessor*>(&track);
    return laps && laps->GetNumberOfPrizeTracks() != 0 &&
           laps->laps() > laps->GetNumberOfPrizeTracks();
  }

  /// Where a grant is counted: by the lap and the progress that earns it.
  static std::string GrantKey(int lap, int progress) {
    return std::to_string(lap) + "/" + std::to_string(progress);
  }

  /// The game's events and missions as they are now. `grants` holds, by event and by the lap
  /// and progress that earn it, how often a prize was granted in saved starts, this one included.
  static Json Take(const Json& grants = Json::Object()) {
    Json ledger = Json::Object();
    for (const auto& event : Service::Get<EventService>()->activatedEvents()) {
      if (!event) continue;
      const auto match3 = event.As<EventInstanceMatch3>();
      const auto track = match3 ? match3->prizeTrackProcessor : nullptr;
      if (!track) continue;
      std::vector<int> thresholds;
      for (const auto& node : track->GetPrizeTrackNodes())
        if (node) thresholds.push_back(node->currencyToObtain);
      const Json* granted = grants.Find(event->Id());
      ledger.Set(event->Id(), Json::Object({{"earned", track->GetProgressValueOfLastPrizeEarned()},
                                            {"progress", track->GetProgressInPrizeTrack()},
                                            {"lap", Lap(*track)},
                                            {"resets", Resets(*event)},
                                            {"single", bool(track.As<SinglePrizeTrackProcessor>())},
                                            {"thresholds", Json::ArrayOf(thresholds)},
                                            {"grants", granted ? *granted : Json::Object()}}));
    }
    // Kept apart as well, for the events that are not running when the ledger is taken.
    ledger.Set(kGrants, grants);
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
/// is never lost, each prize earned was granted once and no mission counts past its total.
class EventsSoakTest : public LiveEventsTest {
 public:
  void Start(const std::string& when, bool kill, int level) {
    engine::Settings::Set("clock.start", when);
    const Json before = Ledger::Read();
    if (const Json* granted = before.Find(kGrants)) _grants = *granted;
    counting = this;  // From the first frame, since an event may grant a prize as it loads.
    Launch();
    BackInTheVillage();
    CloseEventPopups();
    Compare(before, Ledger::Take(_grants));

    Service::Get<EventService>()->GetActiveMatch3Events();  // The events follow the level.
    apps::LevelDriver driver(Game());
    if (kill) {
      // What the village granted is kept; the level that follows is lost with the game.
      Service::Get<MemoryCard>()->SaveGame(false);
      Ledger::Write(Ledger::Take(_grants));
      driver.Start(std::to_string(level));
      driver.MakeBestMove();
      Game().StepSeconds(1);
      Check(Ledger::Take(_grants));
      std::fflush(nullptr);
      std::_Exit(HasFailure() ? 1 : 0);  // Nothing is shut down or saved.
    }
    driver.Start(std::to_string(level));
    driver.Play(AutoPlayerConfig());
    Game().StepSeconds(2);
    CloseEventPopups();
    Service::Get<MemoryCard>()->SaveGame(false);
    const Json now = Ledger::Take(_grants);
    Check(now);
    Ledger::Write(now);
  }

  /// The start whose grants are counted, at the top of each frame.
  static inline EventsSoakTest* counting = nullptr;
  ~EventsSoakTest() override { counting = nullptr; }

  /// From now on, each prize an event's track grants is counted under the progress that earned it.
  void CountGrants() {
    const auto events = Service::Get<EventService>();
    if (!events) return;
    for (const auto& event : events->activatedEvents()) {
      const auto match3 = event.As<EventInstanceMatch3>();
      const auto track = match3 ? match3->prizeTrackProcessor : nullptr;
      if (!track || !_counted.insert(track.get()).second) continue;
      const std::string id = event->Id();
      const Shared<PrizeTrackProcessor> counted = track;
      counted->OnPrizeAwardedFromTrackSuccess.AddOwnerless([this, id, counted] {
        Json forEvent = _grants.Find(id) ? *_grants.Find(id) : Json::Object();
        if (Ledger::Finished(*counted)) return;
        // Counted before a finished lap starts the track over.
        const std::string at =
            Ledger::GrantKey(Ledger::Lap(*counted), counted->GetProgressValueOfLastPrizeEarned());
        forEvent.Set(at, forEvent.Get(at).IntOr(0) + 1);
        _grants.Set(id, forEvent);
      });
    }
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
      if (id == kGrants) continue;
      if (id.starts_with("mission:")) {
        EXPECT_LE(entry["progress"].AsInt(), entry["total"].AsInt())
            << id << " counted past its total";
      } else if (entry["single"].BoolOr()) {
        // A prize is earned at most once: never past the progress that earns it.
        EXPECT_LE(entry["earned"].AsInt(), entry["progress"].AsInt()) << id << " earned ahead";
        if (entry["resets"].BoolOr()) continue;
        // Each prize of this lap up to the last one earned was granted, and once.
        const int lap = entry["lap"].AsInt();
        for (const Json& threshold : entry.Get("thresholds").Items()) {
          const int at = threshold.AsInt();
          const int grants = entry.Get("grants").Get(Ledger::GrantKey(lap, at)).IntOr(0);
          EXPECT_LE(grants, 1) << id << " granted the prize at " << at << " of lap " << lap << " "
                               << grants << " times";
          if (at <= entry["earned"].AsInt())
            EXPECT_EQ(grants, 1) << id << " earned the prize at " << at << " without granting it "
                                 << entry.Dump();
        }
      }
    }
  }

  /// What was saved is still there: nothing went backwards but by a kind's own reset.
  static void Compare(const Json& before, const Json& now) {
    for (const auto& [id, entry] : before.Members()) {
      const Json* later = now.Find(id);
      if (!later || id == kGrants) continue;  // The event ended, or the mission was completed.
      if (id.starts_with("mission:")) {
        EXPECT_GE((*later)["progress"].AsInt(), entry["progress"].AsInt())
            << id << " lost progress";
      } else if (!entry["resets"].BoolOr()) {
        // A repeating track starts over on its next lap, never on an earlier one.
        const int lap = entry["lap"].AsInt(), laterLap = (*later)["lap"].AsInt();
        EXPECT_GE(laterLap, lap) << id << " went back a lap";
        if (laterLap != lap) continue;
        EXPECT_GE((*later)["progress"].AsInt(), entry["progress"].AsInt()) << id << " went back";
        EXPECT_GE((*later)["earned"].AsInt(), entry["earned"].AsInt()) << id << " lost a prize";
      }
    }
  }

  Json _grants = Json::Object();  ///< By event, then by the progress of the prize: how often.
  std::set<const PrizeTrackProcessor*> _counted;  ///< The tracks whose grants are counted.
};

const engine::FrameSystem kCountGrants(engine::Phase::Io, "soak grants", [] {
  if (EventsSoakTest::counting) EventsSoakTest::counting->CountGrants();
});

/// The long form runs one save for each seed, side by side; the short one the first seed only.
class EventsSoak : public EventsSoakTest, public testing::WithParamInterface<int> {};

TEST_P(EventsSoak, SoakAWeekOfEventsKeepsWhatWasSavedAndEarnsEachPrizeOnce) {
  if (GetParam() != 5 && !Soaking()) GTEST_SKIP() << "in the long form only";
  engine::Settings::Set("events.rollingWindows", "true");
  HaveWon(6, "2026-12-01T10:00:00Z");
  RandomStream random(GetParam());
  const DateTime first = DateTime(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc);
  const int starts = SoakSize(4, 28);  // A week of six-hour steps in the long form.
  int hours = 0, kills = 0;
  for (int start = 0; start < starts; ++start) {
    hours += start % 5 == 4 ? -12 : 6;  // Now and then the clock goes back.
    const bool kill = random.Range(0, 2) == 0;
    const int level = 7 + start % 6;
    const std::string when = (first + TimeSpan::FromHours(hours)).ToString("O");
    PlayAnEarlierStart([&] { Start(when, kill, level); });
    if (HasFailure()) return;
    kills += kill ? 1 : 0;
  }
  // The run had something to keep: the events and the board's missions.
  const Json ledger = Ledger::Read();
  int events = 0, missions = 0;
  for (const auto& [id, entry] : ledger.Members())
    if (id != kGrants) ++(id.starts_with("mission:") ? missions : events);
  EXPECT_GE(events, 3);
  EXPECT_GE(missions, 2);
  SoakReport(
      "%d starts, %d of them killed in a level; %d events and %d missions kept, none going "
      "back, each prize granted once",
      starts, kills, events, missions);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventsSoak, testing::Values(5, 6, 7), SeedName);

}  // namespace
}  // namespace quillmoor
