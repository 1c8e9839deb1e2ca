#pragma once

#include "engine/scene/CallList.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/Game.h"

namespace quillmoor {

/// Tells a tap from a long press.
class UIButtonPress : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IDragHandler {
  ENGINE_TYPE(UIButtonPress, Component)

 public:
  float longPressTime = 0.2f;
  CallList<> onPressed, onReleased, onTap;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent&) override { _dragging = true; }
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }

 protected:
  void Update() override;

 private:
  std::optional<float> _pressedAt;  ///< Until the press ends or has become a long one.
  bool _dragging = false;
};

}  // namespace quillmoor
