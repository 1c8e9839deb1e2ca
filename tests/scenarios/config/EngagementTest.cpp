/*
 * Simulates days of play by raising level starts and wins directly and moving the clock on, then
 * reads the engagement tier and value from the player state that analytics reports. The
 * stratification service gathers days in a next set, and an event arriving once that set holds
 * more than seven days turns the first seven into the active one. The last test plays a real level
 * to show that ordinary play feeds the same counters.
 */
#include "game/config/stratification/PlayerStratificationService.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// The engagement tier follows a week of play, and every analytics event reports it.
class EngagementTest : public ScenarioTest {
 protected:
  EngagementTest() {
    Settings::Set("clock.start", "2027-03-01T09:00:00Z");
    Launch();
    Game().StepUntil([] { return GameManager::isReady; });
  }

  static void PlayADay(int starts, int wins) {
    // The static handlers are called without a level, so a day costs no board play; starts and
    // wins are counted independently.
    for (int start = 0; start < starts; ++start) InGameState::OnMinMovesMade();
    for (int win = 0; win < wins; ++win) Match3Logic::OnWinGame();
  }
  void NextDay() {
    // The wall clock moves first and the time service then reads it again; without the second step
    // the game would keep its earlier idea of the server time.
    WallClock::Advance(TimeSpan::FromDays(1));
    Service::Get<TimeService>()->InitServerTime();
    Game().StepSeconds(1);
  }
  static std::string Reported(const char* key) {
    const auto state = Service::Get<ZuraService>()->GetPlayerState();
    return (*state->customStates).at(key).value_or("");
  }
};

TEST_F(EngagementTest, AWeekOfPlayPlacesThePlayerOnceTheEighthDayHasBegun) {
  const auto engagement = Service::Get<PlayerStratificationService>();
  for (int day = 0; day < 7; ++day) {
    PlayADay(3, 1);
    NextDay();
  }
  EXPECT_EQ(Reported("engagement_tier"), "unassigned");
  EXPECT_EQ(Reported("engagement_value"), "0");

  PlayADay(1, 0);  // The eighth day joins the next set, which now holds one day too many...
  EXPECT_EQ(Reported("engagement_tier"), "unassigned");
  PlayADay(1, 0);  // ...so the next event makes its first seven days the active set.
  EXPECT_EQ(Reported("engagement_value"), "2");
  EXPECT_EQ(Reported("engagement_tier"), "engagement_steady");
  EXPECT_EQ(engagement->GetNextSetOfActiveDays().size(), 1u);
  // Both single starts above fall on the eighth day, so that day stays behind in the next set with
  // two starts.
  EXPECT_EQ(engagement->GetNextSetOfActiveDays()[0].GetLevelStarts(), 2);
}

TEST_F(EngagementTest, AStoredTierMovesOneStepAtATime) {
  const auto engagement = Service::Get<PlayerStratificationService>();
  engagement->SetEngagementTier("engagement_low");
  for (int day = 0; day < 8; ++day) {
    PlayADay(8, 8);
    NextDay();
  }
  PlayADay(1, 0);
  EXPECT_FLOAT_EQ(engagement->GetCurrentEngagementValue(), 8);
  // Seven days at 8 starts and 8 wins give a value of 8, yet the stored low tier rises only as far
  // as steady.
  EXPECT_EQ(engagement->GetEngagementTier(TierDefaultValue::Empty), "engagement_steady");
}

using EngagementInPlayTest = LevelTest;

TEST_F(EngagementInPlayTest, APlayedLevelCountsForToday) {
  StartLevel("old-jetty");
  // Either outcome is accepted: the start must count once, and the win count must agree with the
  // result.
  const bool won = Level().Play().outcome == apps::LevelResult::Outcome::won;
  const auto& days = Service::Get<PlayerStratificationService>()->GetNextSetOfActiveDays();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].GetLevelStarts(), 1);
  EXPECT_EQ(days[0].GetLevelWins(), won ? 1 : 0);
}

}  // namespace
}  // namespace quillmoor
