/*
 * Checks that a walk's duration grows with its distance but is capped: at ten seconds a unit, 0.1
 * units take about one second, while a far longer walk takes about three.
 */
#include "game/tutorials/pointers/NPCMoveCommand.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using NPCMoveCommandTest = EngineTest;

TEST_F(NPCMoveCommandTest, AWalkTakesTimeByItsLengthWithinItsBounds) {
  const Ref<NPCMoveCommand> walker = Make<NPCMoveCommand>();
  const auto x = [&] { return walker->transform->Position().x; };
  walker->MoveToPosition(Vec3(0.1f, 0, 0));  // 10 seconds a unit
  StepSeconds(0.9);
  EXPECT_LT(x(), 0.1f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(x(), 0.1f);

  // This walk starts at x = 0.1, so uncapped it would last 999 seconds.
  walker->MoveToPosition(Vec3(100, 0, 0));
  StepSeconds(2.9);
  EXPECT_LT(x(), 100);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(x(), 100);
}

}  // namespace
}  // namespace quillmoor
