#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {

/// Windows that code draws afresh every frame, over everything else: the testers' tools. Layout is
/// automatic, top to bottom, or left to right inside a row. Every pass runs once a frame, after the
/// late updates, drawn or not, so that a run does not depend on drawing; only the pixels need a
/// display. Positions are screen pixels from the top left, as in a layout read top down.
///
/// Labels take the rich text of the game's labels: `<b>` and `<color=#RRGGBBAA>`.
class ImmediateUi {
 public:
  using Pass = std::function<void()>;

  /// `pass` runs every frame until it is removed; the passes run in the order they were added.
  static int AddPass(Pass pass);
  static void RemovePass(int id);
  static bool HasPasses();

  /// Whether the pointer or the keyboard went to a window in the last frame, and should not also
  /// reach the game.
  static bool WantsPointer();
  static bool WantsKeyboard();

  /// A window that can be dragged by its title, or anywhere when it has none. `rect` is where it
  /// starts, and where it is left after a drag. Call `EndWindow` whatever this answers; false when
  /// nothing of it shows.
  struct WindowStyle {
    bool titleBar = true;
    bool draggable = true;
    bool resizable = false;
    bool scrollable = true;
    std::optional<Color> background;  ///< The theme's panel colour when none.
  };
  static bool BeginWindow(std::string_view title, Rect& rect, const WindowStyle& style);
  static bool BeginWindow(std::string_view title, Rect& rect) {
    return BeginWindow(title, rect, {});
  }
  static void EndWindow();

  /// Lays what follows out left to right, until `EndRow`.
  static void BeginRow();
  static void EndRow();
  /// A framed box; a size of 0 on an axis fills what is left on it (negative: all but that much).
  static void BeginBox(std::string_view id, Vec2 size = {});
  static void EndBox();
  /// A scrolling area of `size` (as a box's); `scroll` is kept by the caller from frame to frame.
  static void BeginScroll(std::string_view id, Vec2 size, Vec2& scroll);
  static void EndScroll(Vec2& scroll);
  static void Space(float pixels);

  static void Label(std::string_view richText, bool wrap = false);
  /// A label in a box of its own, coloured as the text says, fitted to its width unless `width`.
  static void BoxedLabel(std::string_view richText, float width = 0, bool wrap = false);
  /// True when pressed in this frame.
  static bool Button(std::string_view label, float width = 0);
  /// True when the user changed `value` in this frame.
  static bool Toggle(std::string_view label, bool& value);
  /// A one-line text field. True in the frame when the user changed `text`.
  static bool TextField(std::string_view name, std::string& text, float width = 0);
  /// The name of the text field that has the keyboard, or empty.
  static std::string FocusedField();

  /// Colours what follows until `PopTint`, as a tint over the theme: white leaves it as it is.
  static void PushTint(Color tint);
  static void PopTint();
  /// What follows cannot be used, and shows so, until `EndDisabled`.
  static void BeginDisabled(bool disabled = true);
  static void EndDisabled();

  /// Whether `key` went down in this frame while no text field had the keyboard.
  static bool WasKeyPressed(Key key);
  /// The screen's size in pixels.
  static Vec2 ScreenSize();
};

}  // namespace engine
