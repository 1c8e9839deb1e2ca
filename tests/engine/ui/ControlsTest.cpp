/*
 * Drives buttons, lists, toggles, sliders, fields and dropdowns through injected input and checks
 * what they report. Each test describes its controls in JSON, shows them on the fixture's canvas
 * and finds them again by name. Taps and drags take the real route through input and raycasts, so
 * they also depend on layout, sorting and whatever covers a control.
 */
#include "UiTest.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
 protected:
  // Buttons counted this way share one counter, so a total of 0 clears them all at once.
  void CountClicks(std::string_view name) {
    Named<Button>(name)->onClick.AddOwnerless([this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AButtonIsClickedOnlyWhenNothingStandsInTheWay) {
  Show(R"("Group": {"components": {"CanvasGroup": {}, "EventSystem": {}},
                    "children": {"Ok": {"base": "Button"}}},
          "Scrim": {"base": "Scrim", "active": false})");
  CountClicks("Ok");
  // Each entry sets its obstacle up with true and removes it with false. The second tap, which
  // must click, shows that the first failed because of the obstacle and not because it missed.
  const std::function<void(bool)> obstacles[] = {
      [&](bool on) { Named<Button>("Ok")->interactable = !on; },
      [&](bool on) { Named<CanvasGroup>("Group")->interactable = !on; },
      [&](bool on) { Named<CanvasGroup>("Group")->blocksRaycasts = !on; },
      [&](bool on) { Named("Scrim")->sceneObject->SetActive(on); },
      [&](bool on) { EventSystem::SetAllEnabled(!on); }};
  for (const auto& block : obstacles) {
    clicks = 0;
    block(true);
    Tap("Ok");
    EXPECT_EQ(clicks, 0);
    block(false);
    Tap("Ok");
    EXPECT_EQ(clicks, 1);
  }
  Drag(CenterOf("Ok"), {0, 200});
  EXPECT_EQ(clicks, 1) << "released outside";

  // The counting listener was added earlier and runs first, so the click still counts although
  // this one destroys the whole canvas, button included, during the event.
  Named<Button>("Ok")->onClick.AddOwnerless([this] { DestroyImmediate(root); });
  Tap("Ok");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ALiftedButtonIsHitOverAScrimThroughACameraInsideTheCanvas) {
  Show(R"("Eye": {"components": {"Camera": {"orthographic": false}}},
          "Ok": {"base": "Button", "anchor": "bottom-left", "at": [100, 200],
                 "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
          "Scrim": {"base": "Scrim"})",
       R"("renderMode": "Camera", "camera": "Eye")");
  // The camera is a child of the canvas it shows. Were one to push the other along, the place
  // would have drifted after five frames.
  Step(5);
  EXPECT_EQ(Place("Ok"), Vec4(100, 200, 400, 136));
  // The front object comes first: sorting order 1 lifts the button over the scrim, which comes
  // later among the siblings.
  EXPECT_THAT(EventSystem::RaycastAll(CenterOf("Ok")),
              ElementsAre(Named("Ok")->sceneObject, Named("Scrim")->sceneObject));
}

TEST_F(ControlsTest, AListTakesTheDragFromItsButtonsCoastsAndSpringsBack) {
  Show(
      R"("List": {"base": "ScrollColumn", "size": [600, 400], "children": {"Viewport/Content": {"children": {
    "First": {"base": "Button"}, "Tall": {"size": 300}, "Hidden": {"base": "Button"}, "Rest": {"size": 300}}}}})");
  CountClicks("First");
  CountClicks("Hidden");
  const Ref<ScrollView> list = Named<ScrollView>("List");
  EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
  // First and Tall take up at least 436 of the 400 visible units, so Hidden lies outside the
  // viewport and the tap must not reach it.
  Tap("Hidden");

  // Starts on a button, but the list takes the finger over, so no click follows. The released
  // content coasts on to the bottom, position 0, and comes to a full rest.
  Drag(CenterOf("First"), {0, 120});
  EXPECT_GT(list->velocity.y, 500);
  StepSeconds(3);
  EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-3);
  EXPECT_EQ(list->velocity, Vec2(0));
  EXPECT_EQ(clicks, 0);

  // The first argument is the axis, the second the position along it: vertical, back to the top.
  list->SetNormalizedPosition(1, 1);
  Tap("First");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ARowShowsItsBarOnlyWhileItScrolls) {
  Show(R"("Row": {"base": "ScrollRow", "size": [600, 200],
                  "components": {"ScrollView": {"handle": "Bar/Handle", "bar": "Bar"}},
                  "children": {"Bar": {"anchor": "stretch-bottom", "size": [0, 10],
                                       "children": {"Handle": {"anchor": "stretch"}}},
                               "Viewport/Content": {"children": {"Tile": {"size": 200}}}}})");
  const auto shown = [&] {
    // ActiveSelf reads each object's own flag, so with the Row inactive the bar counts as hidden
    // only if it was switched off itself.
    return std::pair(Named("Bar")->sceneObject->ActiveSelf(),
                     Named("Handle")->sceneObject->ActiveSelf());
  };
  Step(2);
  EXPECT_EQ(shown(), std::pair(false, false));

  Named("Tile")->SetSizeDelta({1168, 200});  // 1,200 with the row's padding
  Step(2);
  EXPECT_EQ(shown(), std::pair(true, true));
  EXPECT_EQ(Place("Handle").x, Place("Bar").x);
  // The row shows 600 of 1,200 units, so the handle covers half the bar.
  EXPECT_NEAR(Place("Handle").z, Place("Bar").z / 2, 1);
  Named<ScrollView>("Row")->SetNormalizedPosition(0, 1);
  Step(2);
  // Scrolled fully along axis 0, the handle's right edge meets the bar's.
  EXPECT_EQ(Place("Handle").x + Place("Handle").z, Place("Bar").x + Place("Bar").z);

  for (const auto& off : std::vector<std::function<void(bool)>>{
           [&](bool on) { Named<ScrollView>("Row")->SetEnabled(!on); },
           [&](bool on) { Named("Row")->sceneObject->SetActive(!on); }}) {
    off(true);
    Step(2);
    EXPECT_EQ(shown(), std::pair(false, false));
    off(false);
    Step(2);
    EXPECT_EQ(shown(), std::pair(true, true));
  }

  Named("Tile")->SetSizeDelta({300, 200});
  Step(2);
  EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(ControlsTest, GroupedTogglesKeepExactlyOneOn) {
  Show(R"("Row": {"base": "Row", "components": {"ToggleGroup": {}}, "children": {
    "A": {"base": "Switch", "components": {"Toggle": {"group": "Row", "isOn": true}}},
    "B": {"base": "Switch", "components": {"Toggle": {"group": "Row"}}}}})");
  std::vector<bool> changes;
  Named<Toggle>("A")->onValueChanged.AddOwnerless([&](bool on) { changes.push_back(on); });
  // A is already on and the group refuses to have none on, so this tap reports nothing. The tap on
  // B turns A off, the one change noted; setting A off again is no change.
  Tap("A");
  Tap("B");
  Named<Toggle>("A")->SetIsOn(false);
  EXPECT_THAT(changes, ElementsAre(false));
  EXPECT_EQ(Named<ToggleGroup>("Row")->ActiveToggle(), Named<Toggle>("B"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeSteps) {
  Show(
      R"("Volume": {"base": "Slider", "components": {"Slider": {"maxValue": 10, "wholeNumbers": true}}})");
  Tap("Volume");
  // The middle of a range from 0 to 10.
  EXPECT_EQ(Named<Slider>("Volume")->GetValue(), 5);
  EXPECT_EQ(Named("Fill")->Size().x, Named("Track")->Size().x / 2);
  Drag(CenterOf("Handle"), {400, 0});
  EXPECT_EQ(Named<Slider>("Volume")->GetValue(), 10);
}

TEST_F(ControlsTest, AFieldFiltersAndEditsWhatIsTypedWhileFocused) {
  Show(
      R"("Age": {"base": "InputField", "components": {"InputField": {"contentType": "Digits", "characterLimit": 3}}},
          "Elsewhere": {"anchor": "top"})");
  const Ref<InputField> field = Named<InputField>("Age");
  std::vector<std::string> ended;
  field->onEndEdit.AddOwnerless([&](std::string text) { ended.push_back(text); });
  Tap("Age");
  // The filter leaves 12345 and the limit cuts it to 123. Left puts the caret before the 3, and
  // Backspace removes the 2, which gives 13.
  Input::InjectText("1x2é345");
  Step();
  for (const Key key : {Key::Left, Key::Backspace}) {
    Input::InjectKeyPress(key);
    Step(3);
  }
  Tap("Elsewhere");
  // Typed after the field has lost focus, so it must change nothing.
  Input::InjectText("9");
  Step();
  EXPECT_THAT(ended, ElementsAre("13"));
  EXPECT_EQ(Named<Text>("Label")->GetText(), "13");
  EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndTakesTheTappedOption) {
  Show(
      R"("Pick": {"base": "Dropdown", "anchor": "bottom", "components": {"Dropdown": {"options": ["Fox", "Owl"]}}})");
  Tap("Pick");
  const Rect second = RectOf(Named("Content")->Child(1))->ScreenRect();
  // Screen y grows upwards. The control sits at the bottom edge, so its options have to open above
  // it.
  EXPECT_GT(second.y, Named("Pick")->ScreenRect().Max().y);
  Input::InjectTap(second.Center());
  Step(3);
  EXPECT_EQ(Named<Dropdown>("Pick")->GetValue(), 1);
  EXPECT_EQ(Named<Text>("Label")->GetText(), "Owl");
  EXPECT_FALSE(Named<Dropdown>("Pick")->IsOpen());
}

}  // namespace
}  // namespace engine
