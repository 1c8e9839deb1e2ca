/*
 * Checks how a race's data turns a score ratio into an opponent's speed factor and interval
 * strings into time spans. The tests fill the fields of an EventDataMatch3Race and query it
 * directly, with no race running.
 */
#include "game/events/race/EventInstanceMatch3Race.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

// The first range that holds the ratio of an opponent's score to the player's gives its factor;
// none gives 0, so that the opponent stands still for that step.
TEST(RaceRules, TheFirstRangeThatHoldsTheRatioGivesItsFactor) {
  EventDataMatch3Race race;
  // A range holds its min but not its max: 0.5 falls in the second and gives 1.2, and 2 falls in
  // the last. noMin and noMax leave an end open, so -3 and infinity find a range too.
  race.rubberBandModifications = {{.noMin = true, .max = 0.5f, .rubberBandModifier = 1.6f},
                                  {.min = 0.5f, .max = 1, .rubberBandModifier = 1.2f},
                                  {.min = 1, .max = 2, .rubberBandModifier = 0.9f},
                                  {.min = 2, .noMax = true, .rubberBandModifier = 0.5f}};
  const struct {
    float ratio, factor;
  } cases[] = {{-3, 1.6f},
               {0.49f, 1.6f},
               {0.5f, 1.2f},
               {1, 0.9f},
               {1.99f, 0.9f},
               {2, 0.5f},
               {std::numeric_limits<float>::infinity(), 0.5f}};
  for (const auto& [ratio, factor] : cases)
    EXPECT_FLOAT_EQ(race.GetRubberBandModifier(ratio), factor) << ratio;
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the test that expects an error
// has its own fixture.
class RaceRulesTest : public EngineTest {};

TEST_F(RaceRulesTest, ARatioThatNoRangeHoldsStandsStill) {
  EventDataMatch3Race race;
  race.rubberBandModifications = {{.min = 0, .max = 1, .rubberBandModifier = 2}};
  ExpectError("Number 3 was not in range");
  EXPECT_EQ(race.GetRubberBandModifier(3), 0);
}

TEST(RaceRules, TheIntervalsAreTimeSpans) {
  EventDataMatch3Race race;
  race._updateInterval = "01:30:00";
  race._lastUpdateTime = "1.00:00:00";
  EXPECT_EQ(race.updateInterval(), TimeSpan::FromMinutes(90));
  EXPECT_EQ(race.lastUpdateTime(), TimeSpan::FromDays(1));
  // Text that is no time span gives zero instead of failing.
  race._updateInterval = "soon";
  EXPECT_EQ(race.updateInterval(), TimeSpan::Zero()) << "which never steps";
}

}  // namespace
}  // namespace quillmoor
