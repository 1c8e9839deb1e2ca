/*
 * Checks the timed challenge event: a scheduler hands out tickets as time passes, a queue supplies
 * the missions in order, and the service spends tickets to fill a limited number of slots.
 * Progress is kept in a JSON object that a later service can pick up again. The tests move the
 * clock and then call Update, since releases are worked out there. The mission service tracks the
 * running missions and connects them to game events, and the panel arranges them on screen.
 */
#include "game/economy/rewards/processors/CoinTransactionProcessor.h"
#include "game/events/challenge/ChallengePanel.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/missions/ChallengeQueueConfig.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/missions/Mission.h"
#include "game/events/missions/MissionService.h"
#include "game/events/missions/kinds/CountingMissions.h"
#include "game/events/missions/kinds/LevelMissions.h"
#include "game/startup/time/TimeService.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

// Midnight UTC keeps every release on a round hour count, and the date appears in the mission uids
// as 20270301.
const DateTime kStart = DateTime(2027, 3, 1, 0, 0, 0, DateTimeKind::Utc);

class ChallengeServiceTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base class sets up first and the clock is changed after it. TearDown undoes this in the
    // opposite order.
    EngineTest::SetUp();
    WallClock::Set(kStart);
  }
  void TearDown() override {
    WallClock::Reset();
    EngineTest::TearDown();
  }

  /// A queue of `entries` coin missions of growing amounts.
  static Shared<ChallengeQueueConfig> Queue(int entries) {
    const auto table = MakeShared<ChallengeTableConfig>();
    const auto coins = MakeShared<CollectCoinMissionConfig>();
    coins->name = "CollectCoins";
    // The amounts are 100, 200, 300 and so on, so a mission's total tells which entry it came
    // from.
    for (int i = 0; i < entries; ++i)
      table->_challengeTableEntries.push_back({coins, 100 * (i + 1)});
    const auto queue = MakeShared<ChallengeQueueConfig>();
    queue->SetChallengeTableConfigs({table});
    return queue;
  }

  /// A challenge of 14 entries over 7 days with 24-hour releases and 3 slots.
  Shared<ChallengeService> Service(Json progress, int entries = 14, int days = 7) {
    const auto data = MakeShared<EventDataMatch3Challenge>();
    data->idRoot = "trial";
    // The event ends six hours after its last whole day. With 0 days it lasts only those six
    // hours, which is shorter than one release period.
    data->activeDateTime = TimeConstraint(kStart, kStart + TimeSpan::FromHours(24.0 * days + 6));
    data->numberOfConcurrentChallenges = 3;
    data->numberOfHoursBetweenEachRelease = 24;
    data->SetChallengeQueueConfig(Queue(entries));
    return MakeShared<ChallengeService>(_missions, progress, _time, data, nullptr);
  }

  // A freed slot keeps its place in the list and holds the invalid uid, so the list's length
  // cannot be used as the count.
  static int FilledSlots(const ChallengeService& service) {
    int filled = 0;
    for (const Json& slot : service.GetActiveMissionUids().Items())
      if (slot.IsString() && slot.AsString() != ChallengeService::INVALID_MISSION_UID) ++filled;
    return filled;
  }

  // One mission service is shared by all the challenge services of a test, so missions tracked by
  // one are still there for the next.
  Shared<MissionService> _missions = MakeShared<MissionService>(nullptr, nullptr);
  Shared<TimeService> _time = MakeShared<TimeService>();
};

TEST_F(ChallengeServiceTest, TwoMissionsAtFirstAndTheThirdTheNextDay) {
  const Json progress = Json::Object();
  const auto service = Service(progress);
  // Fourteen entries over seven whole periods make two per release.
  EXPECT_EQ(service->challengesPerRelease(), 2);
  int generated = 0;
  service->OnNewMissionsGenerated.AddOwnerless([&] { ++generated; });
  service->Update();
  EXPECT_EQ(generated, 1);
  // Both tickets are spent at once, so one of the three slots stays empty until the next release.
  EXPECT_EQ(FilledSlots(*service), 2);
  EXPECT_FALSE(service->HasANextMissionUnlocked());
  EXPECT_EQ(service->GetTimeToReleaseNextSetOfLevels(), kStart + TimeSpan::FromHours(24));

  service->Update();
  EXPECT_EQ(FilledSlots(*service), 2) << "nothing more the same day";

  // The release at 24 hours brings two more tickets. One fills the third slot and the other has to
  // wait.
  WallClock::Set(kStart + TimeSpan::FromHours(25));
  service->Update();
  EXPECT_EQ(FilledSlots(*service), 3);
  EXPECT_EQ(service->GetActiveMissions().size(), 3u);
  EXPECT_TRUE(service->HasANextMissionUnlocked()) << "one ticket waits for a free slot";
  EXPECT_EQ(service->GetTimeToReleaseNextSetOfLevels(), kStart + TimeSpan::FromHours(48));
  // The uids carry the event, the entry and the amount.
  EXPECT_EQ(service->GetActiveMissionUids()[0].AsString(), "trial_20270301_00_CollectCoins_100");
}

TEST_F(ChallengeServiceTest, MissedReleasesArriveTogetherAndACompletionFreesItsSlot) {
  const Json progress = Json::Object();
  const auto service = Service(progress);
  // This is 82 hours after the start, so the releases at 24, 48 and 72 hours have all passed
  // without an Update.
  WallClock::Set(kStart + TimeSpan::FromHours(24 * 3 + 10));
  service->Update();
  // Two from the start and two for each of the three releases due, of which three are placed.
  EXPECT_EQ(FilledSlots(*service), 3);
  const auto missions = service->GetActiveMissions();
  ASSERT_EQ(missions.size(), 3u);
  // Completing the mission does not free its slot by itself. CompleteMission does that, and it
  // also ends the tracking. The slot then stays empty until a new mission is asked for.
  missions[1]->Debug_SetMissionComplete();
  EXPECT_TRUE(missions[1]->IsComplete());
  service->CompleteMission(missions[1]);
  EXPECT_EQ(service->GetActiveMissionUids()[1].AsString(), ChallengeService::INVALID_MISSION_UID);
  EXPECT_FALSE(_missions->GetMissionIfActive(missions[1]->GetUid()));
  // Three entries are already placed, so the fourth is drawn, worth 400, and it goes into the
  // freed slot.
  const auto next = service->GetNewMissionIfAvailable();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->GetTotalProgress(), 400) << "the fourth entry";
  EXPECT_EQ(FilledSlots(*service), 3);
}

TEST_F(ChallengeServiceTest, ASecondStartFindsTheSlotsAndTheirProgress) {
  const Json progress = Json::Object();
  std::string firstUid;
  {
    const auto service = Service(progress);
    service->Update();
    const auto missions = service->GetActiveMissions();
    ASSERT_EQ(missions.size(), 2u);
    missions[0]->SetCurrentProgress(30);
    firstUid = missions[0]->GetUid();
    // The mission service outlives the first challenge service. Untracking makes the second one
    // restore its missions from the saved progress instead of finding the old ones still running.
    for (const auto& mission : missions) _missions->UntrackMission(mission);
  }
  // Both services were given the same JSON object, so this one sees what the first wrote. It fills
  // its slots on construction, before any Update.
  const auto again = Service(progress);
  const auto missions = again->GetActiveMissions();
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0]->GetUid(), firstUid);
  EXPECT_EQ(FilledSlots(*again), 2) << "nothing new drawn";
}

TEST_F(ChallengeServiceTest, AnEventShorterThanAPeriodReleasesNothing) {
  // Six hours contain no whole 24-hour period, so there is nothing to divide the entries among,
  // and the release size is 0.
  const auto service = Service(Json::Object(), 14, 0);
  service->Update();
  EXPECT_EQ(service->challengesPerRelease(), 0);
  EXPECT_EQ(FilledSlots(*service), 0);
}

TEST_F(ChallengeServiceTest, TheEndCompletesEveryMissionAndUpdatesNothingAfter) {
  const Json progress = Json::Object();
  const auto service = Service(progress);
  service->Update();
  service->DeInitializeChallengeService();
  EXPECT_EQ(FilledSlots(*service), 0);
  EXPECT_TRUE(_missions->missions().empty());
  // Releases at 24 and 48 hours would be due by now, so the empty slots show that the ended
  // challenge really stays stopped.
  WallClock::Set(kStart + TimeSpan::FromHours(50));
  service->Update();
  EXPECT_EQ(FilledSlots(*service), 0) << "an ended challenge places nothing";
}

TEST_F(ChallengeServiceTest, TablesPrepareTheirCopiesOnceAndPrefixesStrip) {
  const auto queue = Queue(3);
  const auto table = queue->GetTableConfigFromIndex(0);
  // The uid is built from the prefix, a two-digit entry index, the name and the amount. The first
  // call fixes it, and a later call with another prefix gets the same object back. An index past
  // the last entry gives null.
  const auto first = table->GetMissionConfig("E", 0);
  EXPECT_EQ(first->GetUid(), "E_00_CollectCoins_100");
  EXPECT_EQ(first->GetZuraId(), "CollectCoins_100");
  EXPECT_EQ(table->GetMissionConfig("other", 0), first) << "the same objects, the first prefix";
  EXPECT_FALSE(table->GetMissionConfig("E", 3));
  // What remains without the event and the index has the same form as the zura id of a mission
  // config.
  EXPECT_EQ(ChallengeQueue::StripPrefixFromMissionUid("E", "E_03_ClearSnow_40"), "ClearSnow_40");
  EXPECT_EQ(ChallengeQueue::FindPrefixFromMissionUid("E", "E_03_ClearSnow_40"), "E_03_");
  EXPECT_EQ(ChallengeQueue::FindPrefixFromMissionUid("F", "E_03_ClearSnow_40"), "");

  const Json store = Json::Object();
  ChallengeQueue walk(queue, "E", store);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(walk.GetNextMissionConfig());
  EXPECT_FALSE(walk.GetNextMissionConfig());
  // Four calls were made and the last found nothing. The iterator is therefore not the number of
  // missions handed out.
  EXPECT_EQ(walk.GetQueueIterator(), 4);
  EXPECT_FALSE(walk.AreAnyMissionsLeftToComplete());
}

TEST_F(ChallengeServiceTest, ReleasesFallOnWholePeriodsAfterTheStart) {
  const Json store = Json::Object();
  const TimeConstraint dates(kStart, kStart + TimeSpan::FromHours(24 * 7));
  ChallengeReleaseScheduler schedule(24, 2, store, _time, dates);
  schedule.Initialize();
  EXPECT_EQ(schedule.GetNumberOfAvailableMissionSlots(), 2);
  // This is 84 hours after the start. The releases at 24, 48 and 72 hours each add two tickets to
  // the first two, which makes 8, and the next is due at 96.
  WallClock::Set(kStart + TimeSpan::FromHours(24 + 60));  // 2.5 periods past the first release
  schedule.Update();
  EXPECT_EQ(schedule.GetNumberOfAvailableMissionSlots(), 2 + 3 * 2);
  EXPECT_EQ(schedule.GetTimeToReleaseNextSetOfLevels(), kStart + TimeSpan::FromHours(96));
  // A release counts as due at its exact moment, so at 96 hours it has happened and the next is at
  // 120.
  WallClock::Set(kStart + TimeSpan::FromHours(96));  // exactly on a boundary
  schedule.Update();
  EXPECT_EQ(schedule.GetTimeToReleaseNextSetOfLevels(), kStart + TimeSpan::FromHours(120));
  // The release at 96 hours raised the tickets from 8 to 10. Ten calls use them up, and the
  // eleventh is refused without the number going below zero.
  for (int i = 0; i < 10; ++i) schedule.TakeMissionInstanceTicket();
  EXPECT_FALSE(schedule.TakeMissionInstanceTicket());
  EXPECT_EQ(schedule.GetNumberOfAvailableMissionSlots(), 0);
}

// Missions count what their kinds count, store at most their total and subscribe once.
TEST_F(ChallengeServiceTest, MissionsStoreUpToTheirTotalAndFollowEventsOnce) {
  const auto coins = MakeShared<CollectCoinMissionConfig>();
  coins->name = "Coins";
  coins->SetQuantityRequired(2000);
  const auto mission = _missions->TrackMission(coins);
  // Tracking the same config again returns the running mission and does not start a second one
  // that would count the same coins.
  EXPECT_EQ(_missions->TrackMission(coins), mission);
  _missions->SetActiveMissions(true);
  // Coming from 1900, a gain of 500 would make 2400, but the stored progress stops at the required
  // 2000.
  mission->SetCurrentProgress(1900);
  int reports = 0;
  mission->OnMissionCurrentProgressSet.AddOwnerless([&](Shared<Mission>) { ++reports; });
  CoinTransactionProcessor::OnCoinTransactionExecuted(500);
  EXPECT_EQ(mission->GetCurrentProgress(), 2000);
  EXPECT_EQ(reports, 1) << "counted once, though activated twice";
  EXPECT_TRUE(mission->IsComplete());
  // The coin event is static and outlives the mission, so the mission has to be disconnected. A
  // second coin gain then brings no further report.
  _missions->SetActiveMissions(false);
  CoinTransactionProcessor::OnCoinTransactionExecuted(500);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(_missions->UntrackMission(mission));
  // Untracking something no longer tracked is harmless and answers false.
  EXPECT_FALSE(_missions->UntrackMission(mission));
}

// The panel holds missions by slot: a saved slot outside the panel's range is ignored and the
// mission takes a free one, and gathering ends when the service gives nothing.
TEST_F(ChallengeServiceTest, ThePanelPlacesMissionsBySlotAndIgnoresSlotsOutOfRange) {
  const Json progress = Json::Object();
  const auto service = Service(progress, 2, 1);  // Two notices a day, and only two in all.
  WallClock::Set(kStart + TimeSpan::FromHours(48));
  service->Update();
  auto missions = service->GetActiveMissions();
  ASSERT_EQ(missions.size(), 2u);
  // The panel has three slots, so 7 cannot be used. This mission comes first in the service's
  // list, yet the other one gets slot 0, so a valid saved slot counts for more than list order.
  missions[0]->SetUICustomData(ChallengeLine::CHALLENGE_INDEX, 7);
  missions[1]->SetUICustomData(ChallengeLine::CHALLENGE_INDEX, 0);
  // A waiting ticket does not mean that a mission is left. The panel has to stop when the service
  // returns nothing, because this answer would stay true for ever.
  EXPECT_TRUE(service->HasANextMissionUnlocked()) << "tickets outlive the queue";
  const Ref<ChallengePanel> panel = Make<ChallengePanel>();
  panel->Initialize(service, 3, false);
  const auto& placed = panel->missions();
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0], missions[1]) << "its saved slot";
  EXPECT_EQ(placed[1], missions[0]) << "the first free slot";
  EXPECT_FALSE(placed[2]) << "nothing more to draw";
}

TEST(ChallengeExtenderText, ShowsTheProgressOrZeroWhenTheLevelWouldComplete) {
  // The first two numbers are added: 3 + 2 gives 5 of 10. In the second case 3 + 7 reaches the
  // total, and the text is a bare 0 without colour or total.
  EXPECT_EQ(EventInstanceMatch3Challenge::ExtenderObjectiveText(3, 2, 10),
            "<color=#ffff00>5</color>/10");
  EXPECT_EQ(EventInstanceMatch3Challenge::ExtenderObjectiveText(3, 7, 10), "0");
}

}  // namespace
}  // namespace quillmoor
