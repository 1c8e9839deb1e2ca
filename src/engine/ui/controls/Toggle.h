#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class Toggle;

/// Lets at most one of the toggles that name it be on.
class ToggleGroup : public Component {
  ENGINE_TYPE(ToggleGroup, Component)

 public:
  bool allowSwitchOff = false;  ///< Whether a tap may switch off the one that is on.

  Ref<Toggle> ActiveToggle() const;
  void SetAllOff();

 private:
  friend class Toggle;

  Ref<Toggle> _active;
};

/// A check box, switch or radio button.
class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Toggle, Selectable)

 public:
  CallList<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  /// Raises `onValueChanged` when the value differs.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Ref<ToggleGroup> Group() const { return _group; }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Set(bool on, bool notify);
  void ClaimGroup(bool notify);
  void ShowState();
  void MoveKnob(float step);

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Ref<SceneObject> _shownWhenOn;
  Ref<SceneObject> _shownWhenOff;
  Ref<RectTransform>
      _knob;  ///< Slides `_knobTravel` to the right when on, and to the left when off.
  float _knobTravel = 32;
};

}  // namespace engine
