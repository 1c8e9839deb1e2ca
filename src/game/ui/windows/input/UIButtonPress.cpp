/*
 * Times a press in Update and fires onPressed once when it outlasts longPressTime. Release clears
 * the timer and fires onReleased; a click fires onTap unless a drag is under way.
 */
#include "game/ui/windows/input/UIButtonPress.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(UIButtonPress) { ENGINE_FIELDS(longPressTime, onPressed, onReleased, onTap); }

void UIButtonPress::OnPointerDown(const PointerEvent&) { _pressedAt = Time::Now(); }

void UIButtonPress::OnPointerUp(const PointerEvent&) {
  _pressedAt.reset();
  onReleased();
}

void UIButtonPress::OnPointerClick(const PointerEvent&) {
  if (!_dragging) onTap();
}

void UIButtonPress::Update() {
  if (!_pressedAt || Time::Now() - *_pressedAt <= longPressTime) return;
  _pressedAt.reset();
  onPressed();
}

}  // namespace quillmoor
