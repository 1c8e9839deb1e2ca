/*
 * Turns injected touch, wheel, key and text events into the input state of a frame. The Inject
 * calls queue closures, and BeginFrame runs them from the front until one returns false, which
 * leaves it and everything behind it for the next frame, so order is kept. Land, Move, Lift, Press
 * and Release return false when applying the event now would hide an earlier change from readers.
 * The catcher decides which fingers and notches are left out of the game's getters.
 */
#include "engine/input/Input.h"

#include <deque>
#include <functional>
#include <set>

#include "engine/loop/FrameLoop.h"

namespace engine {
namespace {

/// Applies itself, or returns false when it must wait for the next frame.
using PendingEvent = std::function<bool()>;

struct InputState {
  std::deque<PendingEvent> pending;
  std::vector<Touch> touches;
  std::set<int> caught;                  ///< Fingers kept from the game.
  std::vector<Touch> touchesForTheGame;  ///< `touches` less the caught ones.
  Vec2 pointer{};
  Vec2 scroll{};
  bool scrollCaught = false;  ///< This frame's notches are kept from the game.
  std::set<Key> held, pressed, released;
  std::vector<Key> strokes;
  std::string text;
  bool multiTouch = true;
  bool textInput = false;
};

InputState state;
// Set up by an overlay rather than by the input, so a reset of the input keeps it.
std::function<bool(Vec2)> catcher;

Touch* TouchOf(int fingerId) {
  auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

/// The finger as the game sees it: none while it is caught.
const Touch* GameTouchOf(int fingerId) {
  return state.caught.contains(fingerId) ? nullptr : TouchOf(fingerId);
}

void MoveTo(Touch& touch, Vec2 position) {
  // Taken before the position is overwritten, and added up because several moves can fall in one
  // frame: x going from 0 to 3 to 5 gives a delta of 5.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  if (touch.fingerId == 0) state.pointer = position;
}

bool Land(int fingerId, Vec2 position) {
  // A second landing of a finger that is still down is dropped; after a lift it waits until
  // BeginFrame has removed the old touch.
  if (const Touch* touch = TouchOf(fingerId)) return !touch->IsLifted();
  // With multi-touch off, the first listed touch decides: while it is down the new finger is
  // dropped, and once it is lifted the new one waits a frame and lands.
  if (!state.multiTouch && !state.touches.empty()) return !state.touches.front().IsLifted();
  state.touches.push_back({.fingerId = fingerId, .position = position});
  MoveTo(state.touches.back(), position);
  if (catcher && catcher(position)) state.caught.insert(fingerId);
  return true;
}

bool Move(int fingerId, Vec2 position) {
  Touch* touch = TouchOf(fingerId);
  if (!touch) {
    if (fingerId == 0) state.pointer = position;
    return true;
  }
  if (position == touch->position) return true;
  // A landing stays Began for its whole frame before Moved may replace it. A touch already Moved
  // passes, so quick moves merge.
  if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
  touch->phase = TouchPhase::Moved;
  MoveTo(*touch, position);
  return true;
}

bool Lift(int fingerId, std::optional<Vec2> position, TouchPhase phase) {
  Touch* touch = TouchOf(fingerId);
  if (!touch || touch->IsLifted()) return true;
  // Only a finger that neither landed nor moved in this frame may lift. InjectTap thus spans two
  // frames: Began while the lift waits, then Stationary turned into Ended.
  if (touch->phase != TouchPhase::Stationary) return false;
  touch->phase = phase;
  MoveTo(*touch, position.value_or(touch->position));
  return true;
}

bool Press(Key key) {
  // Text and editing keys are read apart, so they keep their order by taking turns.
  if (state.released.contains(key) || !state.text.empty()) return false;
  // A repeat finds the key already held, so it adds a stroke but no new press.
  if (state.held.insert(key).second) state.pressed.insert(key);
  state.strokes.push_back(key);
  return true;
}

bool Release(Key key) {
  // A press and release queued together show up in successive frames. Releasing a key that is not
  // held has no effect.
  if (state.pressed.contains(key)) return false;
  if (state.held.erase(key)) state.released.insert(key);
  return true;
}

// Ahead of the systems that read it.
const FrameSystem kIntake(Phase::Input, "input", &Input::BeginFrame, -1000);

}  // namespace

const std::vector<Touch>& Input::Touches() { return state.touchesForTheGame; }
const Touch* Input::FindTouch(int fingerId) { return GameTouchOf(fingerId); }
const Touch* Input::FindAnyTouch(int fingerId) { return TouchOf(fingerId); }
void Input::SetTouchCatcher(std::function<bool(Vec2)> value) { catcher = std::move(value); }
Vec2 Input::PointerPosition() { return state.pointer; }
bool Input::IsPointerHeld() { return GameTouchOf(0) && !GameTouchOf(0)->IsLifted(); }
bool Input::WasPointerPressed() {
  return GameTouchOf(0) && GameTouchOf(0)->phase == TouchPhase::Began;
}
bool Input::WasPointerReleased() { return GameTouchOf(0) && GameTouchOf(0)->IsLifted(); }
Vec2 Input::ScrollDelta() { return state.scrollCaught ? Vec2(0) : state.scroll; }
Vec2 Input::AnyScrollDelta() { return state.scroll; }

bool Input::IsKeyHeld(Key key) { return state.held.contains(key); }
bool Input::WasKeyPressed(Key key) { return state.pressed.contains(key); }
bool Input::WasKeyReleased(Key key) { return state.released.contains(key); }
const std::vector<Key>& Input::KeyStrokes() { return state.strokes; }
const std::string& Input::TypedText() { return state.text; }

void Input::SetMultiTouchEnabled(bool enabled) { state.multiTouch = enabled; }
bool Input::IsMultiTouchEnabled() { return state.multiTouch; }
void Input::SetTextInputActive(bool active) { state.textInput = active; }
bool Input::IsTextInputActive() { return state.textInput; }

void Input::InjectTouchDown(Vec2 position, int fingerId) {
  state.pending.push_back([=] { return Land(fingerId, position); });
}

void Input::InjectTouchMove(Vec2 position, int fingerId) {
  state.pending.push_back([=] { return Move(fingerId, position); });
}

void Input::InjectTouchUp(Vec2 position, int fingerId) {
  state.pending.push_back([=] { return Lift(fingerId, position, TouchPhase::Ended); });
}

void Input::InjectTouchCancel(int fingerId) {
  state.pending.push_back([=] { return Lift(fingerId, std::nullopt, TouchPhase::Canceled); });
}

void Input::InjectTap(Vec2 position) {
  InjectTouchDown(position);
  InjectTouchUp(position);
}

void Input::InjectScroll(Vec2 notches) {
  state.pending.push_back([=] {
    state.scroll += notches;
    return true;
  });
}

void Input::InjectKeyDown(Key key) {
  state.pending.push_back([=] { return Press(key); });
}

void Input::InjectKeyUp(Key key) {
  state.pending.push_back([=] { return Release(key); });
}

void Input::InjectKeyPress(Key key) {
  InjectKeyDown(key);
  InjectKeyUp(key);
}

void Input::InjectText(std::string_view text) {
  state.pending.push_back([text = std::string(text)] {
    // The other half of the turn-taking in Press: typing a, then Backspace, then b takes three
    // frames.
    if (!state.strokes.empty()) return false;
    state.text += text;
    return true;
  });
}

bool Input::HasPendingEvents() { return !state.pending.empty(); }

void Input::BeginFrame() {
  for (const Touch& touch : state.touches) {
    // Has to come before the erase, which loses the finger ids. An id left in the set would hide
    // that finger's next landing from the game.
    if (touch.IsLifted()) state.caught.erase(touch.fingerId);
  }
  std::erase_if(state.touches, std::mem_fn(&Touch::IsLifted));
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  state.scroll = {};
  state.pressed.clear();
  state.released.clear();
  state.strokes.clear();
  state.text.clear();
  while (!state.pending.empty() && state.pending.front()()) state.pending.pop_front();
  // Waits for the queue to run, so that the notches are summed and the pointer is where the last
  // event put it. Notches that cancel out ask nobody.
  state.scrollCaught = state.scroll != Vec2(0) && catcher && catcher(state.pointer);
  state.touchesForTheGame.clear();
  for (const Touch& touch : state.touches) {
    if (!state.caught.contains(touch.fingerId)) state.touchesForTheGame.push_back(touch);
  }
}

// Also turns multi-touch back on and text input off, as InputState starts that way.
void Input::Reset() { state = {}; }

}  // namespace engine
