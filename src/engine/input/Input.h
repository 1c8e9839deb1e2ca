#pragma once

#include <functional>

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. The mouse is finger 0 while its left button is held.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};       ///< Screen pixels from the bottom left.
  Vec2 deltaPosition{};  ///< Since the last frame.

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Keys that type a character have its lower-case code: `KeyOf('a')`.
enum class Key {
  Backspace = '\b',
  Tab = '\t',
  Enter = '\r',
  Escape = 27,
  Back = Escape,  ///< The phone's back key.
  Space = ' ',
  Delete = 127,
  Left = 256,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control,
  Alt,
  F1,
  F2,
};
constexpr Key KeyOf(char character) { return static_cast<Key>(character); }

/// The player's input as it stands in this frame. The window and tests alike feed it through the
/// `Inject` calls, which take effect at the start of a later frame. A finger or key changes state
/// at most once a frame, so that no tap is too quick to be seen.
class Input {
 public:
  /// A lifted finger is listed for one last frame. A caught finger is not listed.
  static const std::vector<Touch>& Touches();
  static const Touch* FindTouch(int fingerId);
  /// Caught or not: for the overlay that caught it.
  static const Touch* FindAnyTouch(int fingerId);
  /// Asked as each finger lands; a finger that it answers true for is kept from the game, from
  /// its landing to its lifting (the pointer calls too), while `FindAnyTouch` still sees it.
  /// Asked too, at the pointer, for a frame's wheel notches, which `AnyScrollDelta` then has
  /// alone. None: every finger and notch reaches the game.
  static void SetTouchCatcher(std::function<bool(Vec2 position)> catcher);

  /// Where the mouse hovers, or finger 0 is or last was, caught or not.
  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  /// Wheel notches in this frame; y is positive away from the player. None while caught.
  static Vec2 ScrollDelta();
  /// Caught or not: for the overlay that caught them.
  static Vec2 AnyScrollDelta();

  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  static bool WasKeyReleased(Key key);
  /// This frame's presses and their automatic repeats, for editing text.
  static const std::vector<Key>& KeyStrokes();
  /// The UTF-8 text typed in this frame.
  static const std::string& TypedText();

  /// When off, a finger that lands while another is down is ignored.
  static void SetMultiTouchEnabled(bool enabled);
  static bool IsMultiTouchEnabled();
  /// Set while a text field has the focus; brings up the on-screen keyboard where there is one.
  static void SetTextInputActive(bool active);
  static bool IsTextInputActive();

  static void InjectTouchDown(Vec2 position, int fingerId = 0);
  /// For finger 0 while it is not down, this is the mouse hovering.
  static void InjectTouchMove(Vec2 position, int fingerId = 0);
  static void InjectTouchUp(Vec2 position, int fingerId = 0);
  static void InjectTouchCancel(int fingerId = 0);
  static void InjectTap(Vec2 position);
  static void InjectScroll(Vec2 notches);
  /// For a key already held, this is a repeat.
  static void InjectKeyDown(Key key);
  static void InjectKeyUp(Key key);
  static void InjectKeyPress(Key key);
  static void InjectText(std::string_view text);
  static bool HasPendingEvents();

  /// Takes in the injected events; the frame loop calls it before anything else.
  static void BeginFrame();
  /// Forgets all state and pending events.
  static void Reset();
};

}  // namespace engine
