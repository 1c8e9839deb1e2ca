#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// A value in a range, shown by a fill and a handle. One that is not interactable is a progress
/// bar.
class Slider : public Selectable, public IDragHandler {
  ENGINE_TYPE(Slider, Selectable)

 public:
  CallList<float> onValueChanged;

  Slider();

  float GetValue() const { return _value; }
  /// Clamps, and raises `onValueChanged` when the value differs.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);
  bool IsVertical() const { return _vertical; }
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float min, float max);
  /// Takes effect at the next value set.
  void SetWholeNumbers(bool wholeNumbers) { _wholeNumbers = wholeNumbers; }
  bool WholeNumbers() const { return _wholeNumbers; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnFieldsChanged() override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void ShowValue();

  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  bool _vertical = false;
  Ref<RectTransform> _fill;  ///< Both are anchored within their parents by the value.
  Ref<RectTransform> _handle;
};

}  // namespace engine
