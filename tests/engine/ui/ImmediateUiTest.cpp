/*
 * Checks that an immediate-mode window keeps presses and wheel notches from the game beneath it,
 * and only where it is drawn. SetUp places three buttons and registers a pass that draws the
 * window over "Under" in each frame. Button clicks and the window's own presses are recorded
 * separately, so a test can tell which side received an input. Input's filtered queries show the
 * game's view, while the "Any" ones also include what the window caught.
 */
#include "UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/immediate/ImmediateUi.h"

namespace engine {
namespace {

/// A debug window drawn over one of two buttons, as the testers' overlays are.
class ImmediateUiTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"("Under": {"base": "Button", "at": [-400, 200]},
            "Beside": {"base": "Button", "at": [400, 200]},
            "Below": {"base": "Button", "at": [-400, -200]})");
    for (const char* name : {"Under", "Beside", "Below"}) {
      Named<Button>(name)->onClick.AddOwnerless(
          [this, name = std::string(name)] { clicked.push_back(name); });
    }
    // From the top left, just around the button "Under".
    const Rect under = Named("Under")->ScreenRect();
    // Window y runs down from the top, screen y up from the bottom. On a screen 1,000 high, a
    // button 100 high at y 600 gives 1,000 - 600 - 100 - 20 = 280, a margin of 20 around it.
    window = {under.x - 20, Screen::Size().y - under.y - under.height - 20, under.width + 40,
              under.height + 40};
    _pass = ImmediateUi::AddPass([this] {
      Rect rect = window;
      if (ImmediateUi::BeginWindow("Over", rect, {.titleBar = false, .draggable = false})) {
        if (ImmediateUi::Button("Press", rect.width - 30)) ++windowPresses;
      }
      // Called whether or not BeginWindow returned true, so the pair stays balanced.
      ImmediateUi::EndWindow();
    });
    // The window has to be drawn before it can catch a press.
    Step(2);
  }
  // The pass captures the fixture and must go before it does. One test calls this itself, so the
  // same id may be removed twice.
  void TearDown() override { ImmediateUi::RemovePass(_pass); }

  Rect window;
  std::vector<std::string> clicked;
  int windowPresses = 0;

 private:
  int _pass = 0;
};

TEST_F(ImmediateUiTest, APressOnTheWindowIsTheWindowsAlone) {
  Tap("Under");
  EXPECT_TRUE(clicked.empty()) << "the game's button under the window is not pressed";
  Input::InjectTouchDown(CenterOf("Under"));
  Step();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::WasPointerPressed());
  EXPECT_TRUE(Input::FindAnyTouch(0));
  // The finger is now over a free button, but it belongs to whoever caught it when it went down.
  Input::InjectTouchMove(CenterOf("Beside"));
  Step();
  Input::InjectTouchUp(CenterOf("Beside"));
  Step(2);
  EXPECT_TRUE(clicked.empty()) << "a caught finger stays caught wherever it goes";

  // The window's own button, near its top.
  const Vec2 onPress{window.x + window.width / 2, Screen::Size().y - window.y - 22};
  Input::InjectTap(onPress);
  Step(3);
  EXPECT_EQ(windowPresses, 1) << "the window still sees the press";
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ImmediateUiTest, TheWheelOverTheWindowIsTheWindowsAlone) {
  const auto notchesAt = [&](Vec2 pointer) {
    Input::InjectTouchMove(pointer);
    Input::InjectScroll({0, 2});
    Step();
    return std::pair(Input::ScrollDelta().y, Input::AnyScrollDelta().y);
  };
  EXPECT_EQ(notchesAt(CenterOf("Under")), std::pair(0.f, 2.f));
  EXPECT_EQ(notchesAt(CenterOf("Beside")), std::pair(2.f, 2.f));
  Step();
  EXPECT_EQ(Input::AnyScrollDelta().y, 0.f) << "notches last one frame";
}

TEST_F(ImmediateUiTest, EverywhereElseThePressReachesTheGame) {
  Tap("Beside");
  // "Below" mirrors "Under" about the screen's middle, so a window with its y measured from the
  // wrong edge would catch this tap.
  Tap("Below");
  EXPECT_THAT(clicked, testing::ElementsAre("Beside", "Below"));
}

TEST_F(ImmediateUiTest, AWindowNoLongerDrawnCatchesNothing) {
  TearDown();
  Step(2);
  Tap("Under");
  EXPECT_THAT(clicked, testing::ElementsAre("Under"));
}

}  // namespace
}  // namespace engine
