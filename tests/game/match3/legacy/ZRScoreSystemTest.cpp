/*
 * Checks that the points are multiplied only when the caller asks for it and the multiplier is
 * above one, and that the base score system computes something else.
 */
#include "game/match3/legacy/score/ZRScoreSystem.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using ZRScoreSystemTest = EngineTest;

TEST_F(ZRScoreSystemTest, TheMultiplierMultipliesThePointsAndOneOrLessLeavesThem) {
  const auto score = Make<ZRScoreSystem>();
  struct Case {
    int multiplier;
    bool apply;
    int points;
  };
  // A multiplier of 0 is the case to watch: plain multiplication would wipe out the 100 points,
  // which must stay as they are.
  for (const Case c : {Case{3, true, 300}, Case{1, true, 100}, Case{0, true, 100},
                       Case{3, false, 100}, Case{2, true, 200}}) {
    score->Multiplier = c.multiplier;
    EXPECT_EQ(score->CalculateNewPoints(100, c.apply), c.points)
        << "multiplier " << c.multiplier << (c.apply ? "" : ", not applied");
  }
  // The game's own score adds a bonus instead.
  const auto plain = Make<ScoreSystem>();
  plain->Multiplier = 3;
  EXPECT_NE(plain->CalculateNewPoints(100, true), 300);
}

}  // namespace
}  // namespace quillmoor
