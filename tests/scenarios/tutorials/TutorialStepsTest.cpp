#include "game/services/analytics/ZuraService.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

/// The steps of the new player's road as the analytics collector has them.
class TutorialStepsTest : public TutorialsTest {
 protected:
  void WaitForSteps(size_t count) {
    Player().WaitUntil("the tutorial steps", [&] { return ToldSteps().size() >= count; });
  }
};

TEST_F(TutorialStepsTest, TheAgeGateAndTheFirstLevelTellTheirStepsInOrderOnce) {
  PlayAnEarlierStart([this] {
    Boot();
    PassTheTermsAndAgeGate();
    WaitForSteps(2);
    EXPECT_THAT(ToldSteps(), testing::ElementsAre("age_gate_viewed 2 ftue", "age_inputted 3 ftue"));
    StartLevel("first-ripples");
    WaitForTutorialText("tutorial_first_swap");
    Swap({2, 3}, {3, 3});
    WaitForSteps(3);
    EXPECT_EQ(ToldSteps().back(), "ftue_first_swap 6 ftue");
    Service::Get<MemoryCard>()->SaveGame(true);
  });
  Boot();
  Player().Tap("Accept");
  Player().WaitFor("Start");
  Service::Get<ZuraService>()->SendGameTutorialEvent(std::string("age_inputted"));
  Game().StepSeconds(2);
  // The collector keeps what the earlier start told it, and hears nothing more.
  EXPECT_THAT(ToldSteps(), testing::ElementsAre("age_gate_viewed 2 ftue", "age_inputted 3 ftue",
                                                "ftue_first_swap 6 ftue"));
}

}  // namespace
}  // namespace quillmoor
