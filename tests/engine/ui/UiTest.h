/*
 * Spawns a canvas from an inline template and lets a test look up its objects by name, read where
 * they landed, and tap or drag on the screen. `Show` has to come before a lookup by name, since it
 * sets the `root` that the search starts from.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace engine {

/// A canvas of 1920 by 1080 units on a screen of half that size.
class UiTest : public EngineTest {
 protected:
  UiTest() { Screen::SetSize(960, 540); }

  void Show(std::string_view children, std::string_view canvasFields = "") {
    AddContent(fmt::format(R"({{"template": "Shown", "base": "UiCanvas",
                                "components": {{"Canvas": {{{}}}}}, "children": {{{}}}}})",
                           canvasFields, children));
    root = Spawn("Shown");
    Step();
  }

  template <class T = RectTransform>
  Ref<T> Named(std::string_view name) const {
    return root->transform->FindDeep(name)->GetComponent<T>();
  }

  /// In canvas units from the bottom left, rounded.
  Vec4 Place(std::string_view name) const {
    const Rect rect = Named(name)->ScreenRect();
    // The screen is half the canvas, so pixels are doubled: a rect at 10, 20 of size 50 by 30
    // gives 20, 40, 100, 60.
    return glm::round(Vec4(rect.Min(), rect.Size()) * 2.f);
  }
  Vec2 CenterOf(std::string_view name) const { return Named(name)->ScreenRect().Center(); }

  void Tap(std::string_view name) const {
    Input::InjectTap(CenterOf(name));
    Step(3);
  }

  static void Drag(Vec2 from, Vec2 by) {
    constexpr int kSteps = 6;
    Input::InjectTouchDown(from);
    Step();
    for (int i = 1; i <= kSteps; ++i) {
      // The sixth move already lands on `from + by`, so the release adds no movement of its own.
      Input::InjectTouchMove(from + by * (static_cast<float>(i) / kSteps));
      Step();
    }
    Input::InjectTouchUp(from + by);
    Step();
  }

  Ref<SceneObject> root;
};

}  // namespace engine
