#pragma once

#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// Pointer dispatch for all canvases. It runs without an instance; the component is its switch: no
/// control reacts while any `EventSystem` on an active object is disabled.
class EventSystem : public Component {
  ENGINE_TYPE(EventSystem, Component)

 public:
  static bool IsDispatching();
  /// Enables or disables every instance in the loaded scenes.
  static void SetAllEnabled(bool enabled);

  /// Every object with a graphic under a screen point, topmost first.
  static std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint);
  static bool IsOverUi(Vec2 screenPoint);
  /// Whether that finger, or the mouse for finger 0, is over a graphic.
  static bool IsPointerOverUi(int fingerId = 0);

  /// The control that was last pressed; a press on anything else clears it.
  static Ref<SceneObject> Selected();
  static void Select(Ref<SceneObject> object);

  /// Deliver an event to an object or its nearest parent that handles it, and return the taker.
  static Ref<SceneObject> SendPointerDown(Ref<SceneObject> target, const PointerEvent& event);
  static Ref<SceneObject> SendPointerUp(Ref<SceneObject> target, const PointerEvent& event);
  static Ref<SceneObject> SendPointerClick(Ref<SceneObject> target, const PointerEvent& event);

 protected:
  void Awake() override;
};

}  // namespace engine
