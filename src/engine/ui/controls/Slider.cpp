/*
 * Maps a pointer position along a track to a value, and the value back to the anchors of a fill
 * and a handle. Setters and drags all end in `Set`, which limits the value, redraws it and then
 * tells listeners.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Slider) {
  ENGINE_FIELDS(onValueChanged);
  type.Field("value", &Self::_value);
  type.Field("minValue", &Self::_minValue).Field("maxValue", &Self::_maxValue);
  type.Field("wholeNumbers", &Self::_wholeNumbers).Field("vertical", &Self::_vertical);
  type.Field("fill", &Self::_fill).Field("handle", &Self::_handle);
  ENGINE_METHODS(SetValue);
}

Slider::Slider() { pressDepth = 0; }

float Slider::NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }

void Slider::SetRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
  // Setting the same value again fits it to the new range: 8 becomes 5 in a range of 0 to 5, and
  // listeners hear of it.
  SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  // A press counts as a drag, so the value jumps to the finger at once.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Ref<RectTransform> part = _handle ? _handle : _fill;
  // The parts are anchored within their parent, so that is the length to measure along.
  const Ref<RectTransform> track = part ? RectOf(part->Parent()) : rectTransform();
  const auto point = track->ScreenToLocalPoint(event.position);
  if (!point) return;
  const Rect area = track->LocalRect();
  const int axis = _vertical ? 1 : 0;
  SetNormalizedValue(InverseLerp(area.Min()[axis], area.Max()[axis], (*point)[axis]));
}

void Slider::OnFieldsChanged() {
  if (IsActiveAndEnabled()) ShowValue();
}

void Slider::OnEnable() { ShowValue(); }

void Slider::Set(float value, bool notify) {
  // Clamping cannot be relied on to remove a NaN, which would also differ from itself at each
  // comparison.
  value = std::isnan(value) ? _minValue : Clamp(value, _minValue, _maxValue);
  if (_wholeNumbers) value = std::round(value);
  const bool changed = std::exchange(_value, value) != value;
  ShowValue();
  if (changed && notify) onValueChanged(value);
}

void Slider::ShowValue() {
  const int axis = _vertical ? 1 : 0;
  Vec2 end(1);
  // At a quarter, a horizontal fill ends at (0.25, 1) and the handle sits at (0.25, 0.5).
  end[axis] = NormalizedValue();
  if (_fill) _fill->SetAnchors(Vec2(0), end);
  if (!_handle) return;
  Vec2 anchor(0.5f);
  anchor[axis] = end[axis];
  _handle->SetAnchors(anchor, anchor);
}

}  // namespace engine
