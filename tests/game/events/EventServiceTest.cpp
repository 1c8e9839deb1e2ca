/*
 * Runs an EventService against stub events to check which ones may be active together, how an
 * event picks a name by player tier, how an ended event drops out and where a sweepstakes win
 * goes. Add wraps a root id and a factory in a StubData, whose CreateInstance runs the factory,
 * and hands it to the service. Filtered reads the active list back as root ids, in the service's
 * order, for comparison with plain strings. The service is a fixture member, so each test gets a
 * new one.
 */
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/time/TimeService.h"
#include "platform/Sandbox.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

/// An event that names the kinds it can run beside.
class StubEvent : public EventInstanceMatch3 {
 public:
  // An empty list sets no limit: in the journey test x comes first and names nobody, yet the
  // journey is still there after x's turn.
  explicit StubEvent(std::vector<std::string> supported) : _supported(std::move(supported)) {}

  std::vector<std::string> SupportedEvents() const override { return _supported; }
  int GetProgressMade() const override { return 0; }
  float GetHolisticProgress() const override { return 0; }
  void InitializeProgressWidget(Ref<EventMatch3ProgressWidget>, int, int, Action<>) override {}

 private:
  std::vector<std::string> _supported;
};

/// The journey lets only the bonus extender run beside it.
class JourneyStub : public StubEvent {
 public:
  JourneyStub() : StubEvent({"BonusStub"}) {}
};
// JourneyStub's list matches this class's name, not the root id "bonus" that the test gives it, so
// renaming the class means changing that list too.
class BonusStub : public StubEvent {
 public:
  BonusStub() : StubEvent({}) {}
};

class StubData : public EventDataMatch3 {
 public:
  StubData(std::string root, std::function<Shared<EventInstance>()> make) : _make(std::move(make)) {
    idRoot = std::move(root);
    isPublic = true;
  }
  // Each call runs the factory again, so x and y are separate events although both come from the
  // same `any`.
  Shared<EventInstance> CreateInstance() override { return _make(); }

 private:
  std::function<Shared<EventInstance>()> _make;
};

class EventServiceTest : public EngineTest {
 protected:
  Shared<EventInstanceMatch3> Add(std::string root, std::function<Shared<EventInstance>()> make) {
    const auto data = MakeShared<StubData>(std::move(root), std::move(make));
    return _service->CreateEventInstance(data).As<EventInstanceMatch3>();
  }
  std::vector<std::string> Filtered() {
    std::vector<std::string> roots;
    for (const auto& event : _service->GetActiveMatch3Events())
      roots.push_back(event->config->idRoot);
    return roots;
  }

  Shared<EventService> _service = MakeShared<EventService>();
};

// Each event is tested against the one whose turn it is, even when a removal has moved another
// into its place: of [X, journey, Y], the journey leaves neither X nor Y beside it.
TEST_F(EventServiceTest, TheJourneyLeavesOnlyTheKindsItNamesBesideIt) {
  const auto any = [] { return MakeShared<StubEvent>(std::vector<std::string>{}); };
  Add("x", any);
  Add("journey", [] { return MakeShared<JourneyStub>(); });
  Add("y", any);
  EXPECT_THAT(Filtered(), testing::ElementsAre("journey"));

  Add("bonus", [] { return MakeShared<BonusStub>(); });
  EXPECT_THAT(Filtered(), testing::ElementsAre("journey", "bonus"));
  EXPECT_EQ(_service->GetActiveMatch3Events(true).size(), 4u) << "the unfiltered list keeps all";
}

// The prize track's and the challenge queue's names both come through this.
TEST_F(EventServiceTest, AnEventThatSortsItsPlayersNamesWhatItsTableGivesTheirTier) {
  const platform::Sandbox sandbox;
  _service->memoryCard = MakeShared<MemoryCard>(MakeShared<TimeService>());
  _service->memoryCard->Initialize({});
  const auto event = Add("x", [] { return MakeShared<StubEvent>(std::vector<std::string>{}); });
  const OrderedMap<std::string, std::string> byTier{{"Tier2", "TrackB"}};
  _service->memoryCard->eventsSaveData->SetPlayerEngagementStratificationTier(event->Id(), "Tier2");
  // The save already holds Tier2, which the table maps to TrackB, so only the event's own switch,
  // still off, can keep the name at "Track".
  EXPECT_EQ(event->NameForEngagementTier("Track", byTier), "Track") << "the event sorts nobody";

  event->config->usePlayerEngagementStratification = true;
  EXPECT_EQ(event->NameForEngagementTier("Track", byTier), "TrackB");
  EXPECT_EQ(event->NameForEngagementTier("Track", {{"Tier3", "TrackC"}}), "Track")
      << "a tier that the table does not name keeps the name";
  _service->memoryCard = nullptr;
  EXPECT_EQ(event->NameForEngagementTier("Track", byTier), "Track") << "no save, no tier";
}

TEST_F(EventServiceTest, AnEventThatEndsLeavesTheService) {
  const auto event = Add("x", [] { return MakeShared<StubEvent>(std::vector<std::string>{}); });
  ASSERT_TRUE(_service->GetActiveEventInstance(event->Id()));
  // The event is ended directly, not through the service, which has to drop it by itself. The
  // test's own pointer keeps the event alive for the Id call that follows.
  event->Terminate();
  EXPECT_FALSE(_service->GetActiveEventInstance(event->Id()));
  EXPECT_TRUE(_service->GetActiveMatch3Events(true).empty());
}

// A win for a draw that is already under way goes to that draw, and its callback runs.
TEST_F(EventServiceTest, AWinForARunningDrawGoesToIt) {
  const auto draw = MakeShared<EventDataMatch3ProgressionSweepstakes>();
  draw->idRoot = "draw";
  draw->isPublic = true;
  _service->OverrideEventList({draw});
  const auto winner = MakeShared<GrantSweepstakesWinnerRewardData>();
  winner->eventId = draw->Id();
  int seen = 0;
  // By the second pass the draw is running, so that win must find it instead of starting another;
  // the final size of 1 checks this. The count is read right after the loop, so both callbacks
  // must have run within their calls.
  for (int win = 0; win < 2; ++win)
    _service->NotifySweepstakesWinner(winner, DateTime::UtcNow(), [&] { ++seen; });
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(_service->GetActiveMatch3Events(true).size(), 1u);
}

}  // namespace
}  // namespace quillmoor
