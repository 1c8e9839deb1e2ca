/*
 * Checks how the simulated player finds and taps a button, on a small form where an image covers
 * the button. The button is reachable by its object name or by its label without the markup.
 */
#include "engine/ui/controls/Button.h"
#include "scenarios/ScenarioTest.h"

using namespace engine;

namespace {

class PlayerTest : public ScenarioTest {
 protected:
  PlayerTest() {
    AddContent(
        R"({"scene": "Form", "children": {"Canvas": {"components": {"Canvas": {}}, "children": {
      "Heading": {"anchor": "top", "components": {"Text": {"text": "Go"}}},
      "Confirm": {"components": {"Image": {}, "Button": {}},
                  "children": {"Label": {"components": {"Text": {"text": "<b>Go</b>"}}}}},
      "Cover": {"components": {"Image": {}}}}}}})");
    Launch("Form");
    // Launching does not step the game, so this wait runs the frames that load the form before
    // Find looks for the button.
    Player().WaitFor("Canvas/Label");
    SceneObject::Find("Confirm")->GetComponent<Button>()->onClick.Add(nullptr, [this] { ++_taps; });
  }

  int _taps = 0;
};

TEST_F(PlayerTest, ATapByLabelWaitsUntilTheButtonIsUncovered) {
  // The cover goes after two seconds, so a single tap later than that proves the player waited.
  Destroy(SceneObject::Find("Cover"), 2);
  Player().Tap("Go");
  EXPECT_EQ(_taps, 1);
  EXPECT_GT(Time::Now(), 2);
}

TEST_F(PlayerTest, WaitingInVainTellsWhatIsOnTheScreen) {
  Player().patience = 1;
  EXPECT_THAT([&] { Player().Tap("Confirm"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"Go\"")));
  EXPECT_EQ(_taps, 0);
}

}  // namespace
