#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// A finger, or the mouse, as the interface sees it. Positions are screen pixels.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  Vec2 pressPosition{};
  Vec2 scroll{};                   ///< Wheel notches.
  Ref<SceneObject> hit;            ///< The topmost graphic under it now.
  Ref<SceneObject> pressedObject;  ///< The object that took its press.
  bool isDragging = false;
};

// An event goes to the object that was hit or, failing that, to its nearest parent that has an
// enabled handler for it. Every handler on that object gets it.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Follows the pointer-up when it was released over the pressed object and dragged nothing else.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// A press that may become a drag.
  virtual void OnPotentialDrag(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
