/*
 * Turns touches and the mouse into calls on handler components. Each frame the dispatcher updates
 * hover and wheel from the mouse, then carries every touch through its own `Press`, which fixes
 * its targets at the start and keeps them until release. An event goes to the hit object or the
 * nearest parent with a suitable handler. The selected object and the list of event systems are
 * shared by the whole program, and a disabled system can halt all dispatching.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.014f;  // Of the screen's height.

// May hold systems that are gone until the next `Awake`, so users check each entry.
std::vector<Ref<EventSystem>> switches;
Ref<SceneObject> selected;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<SceneObject> object) {
  std::vector<Ref<Handler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    const auto* handler = dynamic_cast<Handler*>(component.get());
    // Disabled handlers do not count, so the event passes on to a parent that has an enabled one.
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

/// The object, or its nearest parent, that has such a handler.
template <class Handler>
Ref<SceneObject> FindTaker(Ref<SceneObject> object) {
  for (Ref<Transform> at = object ? object->transform : nullptr; at; at = at->Parent()) {
    if (!HandlersOn<Handler>(at->sceneObject).empty()) return at->sceneObject;
  }
  return nullptr;
}

template <class Handler>
using Callback = void (Handler::*)(const PointerEvent&);

template <class Handler>
void Deliver(Ref<SceneObject> object, Callback<Handler> callback, const PointerEvent& event) {
  for (const Ref<Handler> handler : HandlersOn<Handler>(object)) {
    // An earlier handler in the list may have destroyed this one.
    if (handler) Guarded("pointer event", [&] { ((*handler).*callback)(event); });
  }
}

template <class Handler>
Ref<SceneObject> Bubble(Ref<SceneObject> from, Callback<Handler> callback,
                        const PointerEvent& event) {
  const Ref<SceneObject> taker = FindTaker<Handler>(from);
  // With no taker this does nothing, as a null object has no handlers.
  Deliver(taker, callback, event);
  return taker;
}

Ref<SceneObject> TopmostAt(Vec2 screenPoint) {
  const auto graphics = Canvas::GraphicsAt(screenPoint);
  return graphics.empty() ? nullptr : graphics.front()->sceneObject;
}

/// One finger, from its press to its release.
class Press {
 public:
  explicit Press(const Touch& touch) {
    _event = {
        .pointerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position};
    _event.hit = TopmostAt(touch.position);
    // Pressing something that is not selectable clears the selection, which is how a focused input
    // field learns to let go. It happens before the handlers run, so they may select something
    // else.
    selected = FindTaker<Selectable>(_event.hit);
    _clickTarget = FindTaker<IPointerClickHandler>(_event.hit);
    // The targets are looked up separately, so a button can take the click while the scroll view
    // around it takes the drag.
    _dragTarget = FindTaker<IDragHandler>(_event.hit);
    _event.pressedObject = FindTaker<IPointerDownHandler>(_event.hit);
    // An object that handles only the release is still remembered for it; the call for the press
    // then finds no handler there.
    if (!_event.pressedObject) _event.pressedObject = FindTaker<IPointerUpHandler>(_event.hit);
    Deliver(_event.pressedObject, &IPointerDownHandler::OnPointerDown, _event);
    Deliver(_dragTarget, &IDragHandler::OnPotentialDrag, _event);
  }

  void Move(Vec2 position) {
    if (position == _event.position) return;
    _event.delta = position - _event.position;
    _event.position = position;
    if (!_dragTarget) return;
    const float threshold = kDragThreshold * Screen::Size().y;
    // Measured from where the press began, so slow movement adds up. On a screen 1080 high the
    // threshold is about 15.
    if (!_event.isDragging && Distance(position, _event.pressPosition) >= threshold) BeginDrag();
    // The move that begins a drag is also delivered as its first step.
    if (_event.isDragging) Deliver(_dragTarget, &IDragHandler::OnDrag, _event);
  }

  void End(bool mayClick) {
    _event.hit = TopmostAt(_event.position);
    Deliver(_event.pressedObject, &IPointerUpHandler::OnPointerUp, _event);
    // A click needs the release to lead to the same taker as the press. After a drag
    // `_clickTarget` is null, so nothing is clicked.
    if (mayClick && FindTaker<IPointerClickHandler>(_event.hit) == _clickTarget) {
      Deliver(_clickTarget, &IPointerClickHandler::OnPointerClick, _event);
    }
    if (_event.isDragging) Deliver(_dragTarget, &IDragHandler::OnEndDrag, _event);
  }

 private:
  /// A list that starts to scroll takes the press away from the button in it.
  void BeginDrag() {
    _event.isDragging = true;
    _clickTarget = nullptr;
    Deliver(_dragTarget, &IDragHandler::OnBeginDrag, _event);
    // A slider is both pressed and dragged, so it stays pressed. Any other pressed object gets its
    // release now, and is cleared so that `End` does not send a second one.
    if (_event.pressedObject == _dragTarget) return;
    Deliver(_event.pressedObject, &IPointerUpHandler::OnPointerUp, _event);
    _event.pressedObject = nullptr;
  }

  PointerEvent _event;
  Ref<SceneObject> _clickTarget;
  Ref<SceneObject> _dragTarget;
};

/// Turns the frame's input into pointer events.
class Dispatcher {
 public:
  void Step() {
    FollowMouse();
    // Loops over a copy, so handlers cannot disturb it by changing the list.
    for (const Touch& touch : std::vector(Input::Touches())) Follow(touch);
  }

 private:
  void FollowMouse() {
    const PointerEvent now{.position = Input::PointerPosition(), .scroll = Input::ScrollDelta()};
    const bool isOn = EventSystem::IsDispatching();
    // A still mouse costs no hit test, so hover is not updated when objects move beneath it. While
    // dispatching is off the code goes on, to take the hover away.
    if (isOn && now.position == _mouse && now.scroll == Vec2(0)) return;
    _mouse = now.position;
    const Ref<SceneObject> hit = isOn ? TopmostAt(now.position) : nullptr;
    const Ref<SceneObject> hovered = FindTaker<IPointerHoverHandler>(hit);
    if (hovered != _hovered) {
      // `_hovered` already holds the new object when the exit handlers run.
      Deliver(std::exchange(_hovered, hovered), &IPointerHoverHandler::OnPointerExit, now);
      Deliver(hovered, &IPointerHoverHandler::OnPointerEnter, now);
    }
    if (now.scroll != Vec2(0)) Bubble(hit, &IScrollHandler::OnScroll, now);
  }

  void Follow(const Touch& touch) {
    const bool isOn = EventSystem::IsDispatching();
    if (touch.phase == TouchPhase::Began && isOn) {
      _presses.insert_or_assign(touch.fingerId, Press(touch));
    }
    const auto press = _presses.find(touch.fingerId);
    if (press == _presses.end()) return;
    if (isOn) press->second.Move(touch.position);
    if (isOn && !touch.IsLifted()) return;
    // When dispatching stops in mid-press, the press ends at once without a click, but release and
    // end of drag are still sent, so no control stays held. A touch that lifts in a phase other
    // than `Ended` does not click either.
    press->second.End(isOn && touch.phase == TouchPhase::Ended);
    _presses.erase(press);
  }

  std::map<int, Press> _presses;
  Vec2 _mouse{};
  Ref<SceneObject> _hovered;
};

void DispatchPointers() {
  // Static, because presses and hover must last from frame to frame.
  static Dispatcher dispatcher;
  dispatcher.Step();
}

const FrameSystem kPointers(Phase::Input, "pointers", &DispatchPointers, 100);

}  // namespace

ENGINE_DESCRIBE(EventSystem) {}

void EventSystem::Awake() {
  std::erase_if(switches, [](Ref<EventSystem> gone) { return !gone; });
  switches.push_back(this);
}

bool EventSystem::IsDispatching() {
  // One disabled system on an active object stops everything; one on an inactive object does not
  // count. With no systems at all, dispatching is on.
  return std::ranges::none_of(switches, [](Ref<EventSystem> system) {
    return system && !system->IsEnabled() && system->sceneObject->ActiveInHierarchy();
  });
}

void EventSystem::SetAllEnabled(bool enabled) {
  for (const Ref<EventSystem> system : switches) {
    if (system) system->SetEnabled(enabled);
  }
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<Graphic> graphic : Canvas::GraphicsAt(screenPoint)) {
    objects.push_back(graphic->sceneObject);
  }
  return objects;
}

bool EventSystem::IsOverUi(Vec2 screenPoint) { return static_cast<bool>(TopmostAt(screenPoint)); }

bool EventSystem::IsPointerOverUi(int fingerId) {
  if (const Touch* touch = Input::FindTouch(fingerId)) return IsOverUi(touch->position);
  // Without a matching touch, finger 0 means the mouse and any other id is over nothing.
  return fingerId == 0 && IsOverUi(Input::PointerPosition());
}

Ref<SceneObject> EventSystem::Selected() { return selected; }
void EventSystem::Select(Ref<SceneObject> object) { selected = object; }

Ref<SceneObject> EventSystem::SendPointerDown(Ref<SceneObject> target, const PointerEvent& event) {
  // Sends the event directly, without a `Press`: selection, drag and click targets stay as they
  // are. The result is the object that took it, or null.
  return Bubble(target, &IPointerDownHandler::OnPointerDown, event);
}

Ref<SceneObject> EventSystem::SendPointerUp(Ref<SceneObject> target, const PointerEvent& event) {
  return Bubble(target, &IPointerUpHandler::OnPointerUp, event);
}

Ref<SceneObject> EventSystem::SendPointerClick(Ref<SceneObject> target, const PointerEvent& event) {
  return Bubble(target, &IPointerClickHandler::OnPointerClick, event);
}

}  // namespace engine
