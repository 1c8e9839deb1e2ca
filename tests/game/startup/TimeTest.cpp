/*
 * Checks server-based time, timers, date periods, time texts and level unlocking against a wall
 * clock fixed at noon. The device's clock and the engine's frames are moved separately, so a test
 * can tell which one a result depends on. Timers do not fire until RunTimers has reported the game
 * manager ready, so tests set them up first and start them afterwards.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Codec.h"
#include "engine/text/Format.h"
#include "game/meta/world/unlock/WorldUnlockAutomationService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/CountdownTexts.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeConstraint.h"
#include "game/startup/time/TimeService.h"
#include "platform/Sandbox.h"
#include "support/EngineTest.h"

namespace quillmoor {

namespace {

using testing::ElementsAre;

class Clock : public EngineTest {
 protected:
  Clock() {
    // Set before Init so that the service starts out from noon.
    WallClock::Set(noon);
    time->Init(nullptr, true);
  }

  /// Starts the timers on a game manager that starts nothing else.
  void RunTimers() {
    // The template is registered before readiness is announced, so the singleton can be found at
    // its address when asked for.
    AddContent(
        R"({"template": "GameManager", "address": "Singleton/GameManager", "components": {"GameManager": {}}})");
    GameManager::isReady = true;
    GameManager::OnGameManagerReady();
  }

  void AddTimer(const std::string& id, int seconds) {
    time->AddTimer(
        id, noon.AddSeconds(seconds),
        [this](const Value& data) { fired.push_back(data.As<std::string>()); }, id);
  }

  // Declared ahead of the service so that it is built first and destroyed last among the members.
  platform::Sandbox sandbox;
  const DateTime noon{2027, 1, 31, 12, 0, 0, DateTimeKind::Utc};
  Shared<TimeService> time = MakeShared<TimeService>();
  std::vector<std::string> fired;
};

TEST_F(Clock, FollowsTheServerWhateverTheDeviceSays) {
  EXPECT_EQ(time->UtcNow(), noon);
  time->SetServerTime(noon.AddDays(2));
  // Setting the device back 30 days must not show: five seconds of frames move the server's time
  // by five, with some room for frame length.
  WallClock::Advance(TimeSpan::FromDays(-30));
  StepSeconds(5);
  EXPECT_NEAR((time->UtcNow() - noon.AddDays(2)).TotalSeconds(), 5, 0.05);
}

TEST_F(Clock, TimersFireByDeadlineThenAddition) {
  for (const char* id : {"moved", "first", "second", "removed"}) AddTimer(id, 2);
  AddTimer("overdue", -5);
  // The id is already taken, so this second addition changes nothing and the deadline stays at two
  // seconds.
  AddTimer("first", 100);
  // The deadline is the same as before, but the change puts the timer behind the others, so it
  // fires after "second".
  time->ChangeTimer("moved", noon.AddSeconds(2));
  time->RemoveTimer("removed");
  // A deadline two seconds ahead is reported here as -2 seconds; once the timer is gone the answer
  // is the smallest time span.
  EXPECT_EQ(time->GetTimerRemainingTime("first", true), TimeSpan::FromSeconds(-2));
  RunTimers();
  // Timers run in real time, so a time scale of 0 does not hold them back.
  Time::SetScale(0);
  Step(200);
  EXPECT_THAT(fired, ElementsAre("overdue", "first", "second", "moved"));
  EXPECT_EQ(time->GetTimerRemainingTime("first", true), TimeSpan::MinValue());
}

TEST_F(Clock, AThrowingCallbackStopsNoOtherTimerOrTick) {
  ExpectError("broken");
  int ticks = 0;
  time->AddTimer("bad", noon, [](const Value&) { throw std::runtime_error("broken"); });
  time->OnRealtimeUpdate.AddOwnerless([] { throw std::runtime_error("broken"); });
  time->OnRealtimeUpdate.AddOwnerless([&] { ++ticks; });
  AddTimer("good", 2);
  RunTimers();
  StepSeconds(3.5);
  EXPECT_THAT(fired, ElementsAre("good"));
  // Four ticks fit into 3.5 seconds because the first comes without waiting for a full second. The
  // listener that throws ahead of this one costs it none.
  EXPECT_EQ(ticks, 4);
}

TEST_F(Clock, APeriodIncludesBothEndsAndAnUnreadableOneIsOver) {
  // The end carries no zone mark and is still read as UTC. One tick outside either end is already
  // out of range.
  const auto period = FromJson<TimeConstraint>(Json::Parse(
      R"({"start": "2027-01-31T12:00:00.0000000Z", "end": "2027-02-01T12:00:00.0000000"})"));
  EXPECT_FALSE(period.IsInRange(noon.AddTicks(-1)));
  EXPECT_TRUE(period.IsInRange(noon));
  EXPECT_TRUE(period.IsInRange(noon.AddDays(1)));
  EXPECT_FALSE(period.IsInRange(noon.AddDays(1).AddTicks(1)));
  EXPECT_TRUE(TimeConstraint("", "soon").IsEnded(noon));
}

TEST_F(Clock, WritesAndReadsItsTexts) {
  EXPECT_EQ(TimeConstants::FromUniversalString(TimeConstants::ToUniversalString(noon)), noon);
  EXPECT_EQ(TimeConstants::FromUniversalString("1/31/2027 12:00:00 PM"), noon);
  EXPECT_THROW(TimeConstants::FromUniversalString(""), FormatError);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Negative amounts show as zero, and distant
  // deadlines are capped at 1800 seconds.
  EXPECT_EQ(CountdownTexts::GetStringFromTime(noon.AddSeconds(3725)), "01:02:05");
  EXPECT_EQ(CountdownTexts::GetStringFromSeconds(-5), "00:00:00");
  EXPECT_EQ(CountdownTexts::GetSeconds(noon.AddYears(100)), 1800);
}

TEST_F(Clock, LevelsUnlockByWholeIntervalsOfServerTime) {
  Service::Set<TimeService>(time);
  time->SetServerTime(DateTime::FromUnixSeconds(1'700'200'000));
  const auto config = MakeShared<WorldUnlockAutomationConfig>();
  config->startTime = 1'700'000'000;
  config->levelAmountPerWorldUnlock = 5;
  config->startLevel = 20;
  // As long as no interval is configured, the start level is all that is unlocked.
  EXPECT_EQ(WorldUnlockAutomationService(config).UnlockedLevel, 20);
  config->intervalTime = 86'400;
  // 200,000 seconds have passed, which is 2 whole intervals of 86,400, so 20 + 2 * 5 = 30.
  EXPECT_EQ(WorldUnlockAutomationService(config).UnlockedLevel, 30);
}

}  // namespace

}  // namespace quillmoor
