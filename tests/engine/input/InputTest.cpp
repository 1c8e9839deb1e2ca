/*
 * Injects touches, text and keys, then plays them out with BeginFrame until no event is pending.
 * What each frame shows tells how queued events are spread over frames, so that quick gestures and
 * mixed typing lose nothing.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class InputTest : public testing::Test {
 protected:
  // The input state is static and would otherwise carry over into the next test.
  void TearDown() override { Input::Reset(); }

  /// The phases that a finger shows, frame by frame, until the injected events run out.
  static std::vector<TouchPhase> PhasesOf(int finger) {
    std::vector<TouchPhase> phases;
    while (Input::HasPendingEvents()) {
      Input::BeginFrame();
      if (const Touch* touch = Input::FindTouch(finger)) phases.push_back(touch->phase);
    }
    return phases;
  }
};

TEST_F(InputTest, GesturesQuickerThanAFrameShowEveryPhase) {
  using enum TouchPhase;
  Input::InjectTap({5, 5});
  Input::InjectTouchDown({10, 10});
  Input::InjectTouchMove({20, 10});
  Input::InjectTouchMove({30, 10});
  Input::InjectTouchUp({30, 10});
  // The tap and the drag each begin and end in frames of their own, while the two moves are merged
  // into one Moved.
  EXPECT_THAT(PhasesOf(0), testing::ElementsAre(Began, Ended, Began, Moved, Ended));
  EXPECT_EQ(Input::PointerPosition(), Vec2(30, 10));
  // The ended touch was still listed in its last frame; one more frame clears it.
  Input::BeginFrame();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ASecondFingerIsIgnoredWithoutMultiTouch) {
  for (bool multiTouch : {true, false}) {
    Input::Reset();
    Input::SetMultiTouchEnabled(multiTouch);
    Input::InjectTouchDown({1, 1}, 0);
    Input::InjectTouchDown({2, 2}, 1);
    Input::InjectTouchUp({2, 2}, 1);
    EXPECT_EQ(PhasesOf(1).empty(), !multiTouch);
    // Finger 0 was not lifted, so the pointer stays held whatever finger 1 did.
    EXPECT_TRUE(Input::IsPointerHeld());
  }
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
  Input::InjectText("ab");
  Input::InjectKeyDown(Key::Backspace);
  Input::InjectKeyDown(Key::Backspace);
  Input::InjectText("c");
  Input::InjectKeyUp(Key::Backspace);
  std::string seen;
  int presses = 0;
  while (Input::HasPendingEvents()) {
    Input::BeginFrame();
    // Strokes are written ahead of the text of the same frame, so "ab" must come in an earlier
    // frame than the backspaces, or the marks would precede it.
    seen += std::string(Input::KeyStrokes().size(), '<') + Input::TypedText();
    presses += Input::WasKeyPressed(Key::Backspace);
  }
  EXPECT_EQ(seen, "ab<<c");
  // The second key down comes without an up between, so it is another stroke but not another
  // press.
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(Input::IsKeyHeld(Key::Backspace));
}

}  // namespace
}  // namespace engine
