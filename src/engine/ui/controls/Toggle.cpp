/*
 * Keeps an on/off state, shows it by objects and a sliding knob, and lets a group switch off the
 * previous toggle when another comes on. `Set` changes the state and `ClaimGroup` settles the
 * group before the toggle's own listeners run.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr float kKnobSeconds = 0.1f;

}  // namespace

ENGINE_DESCRIBE(ToggleGroup) { ENGINE_FIELDS(allowSwitchOff); }

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  // `_active` may be out of date, as a toggle can go off or change groups without clearing it, so
  // it is checked at each reading.
  return _active && _active->IsOn() && _active->Group().Get() == this ? _active : nullptr;
}

void ToggleGroup::SetAllOff() {
  if (const Ref<Toggle> active = ActiveToggle()) active->SetIsOn(false);
}

ENGINE_DESCRIBE(Toggle) {
  ENGINE_FIELDS(onValueChanged);
  type.Field("isOn", &Self::_isOn).Field("group", &Self::_group);
  type.Field("shownWhenOn", &Self::_shownWhenOn).Field("shownWhenOff", &Self::_shownWhenOff);
  type.Field("knob", &Self::_knob).Field("knobTravel", &Self::_knobTravel);
  ENGINE_METHODS(SetIsOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  _group = group;
  ClaimGroup(true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool mustStayOn = _isOn && _group && !_group->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  ClaimGroup(false);
  ShowState();
  // The step covers the whole way, from -32 to 32 by default, so the knob starts in place instead
  // of sliding.
  MoveKnob(2 * _knobTravel);
}

void Toggle::Update() {
  Base::Update();
  MoveKnob(2 * _knobTravel * Time::UnscaledDeltaTime() / kKnobSeconds);
}

void Toggle::Set(bool on, bool notify) {
  if (on == _isOn) return;
  _isOn = on;
  ShowState();
  ClaimGroup(notify);
  if (notify) onValueChanged(on);
}

void Toggle::ClaimGroup(bool notify) {
  if (!_group || !_isOn) return;
  const Ref<Toggle> previous = _group->ActiveToggle();
  // Set before the previous toggle goes off, so its listeners already find the new one. That call
  // ends there, since a toggle that is off claims nothing.
  _group->_active = this;
  if (previous && previous.Get() != this) previous->Set(false, notify);
}

void Toggle::ShowState() {
  if (_shownWhenOn) _shownWhenOn->SetActive(_isOn);
  if (_shownWhenOff) _shownWhenOff->SetActive(!_isOn);
}

void Toggle::MoveKnob(float step) {
  if (!_knob) return;
  const Vec2 at = _knob->AnchoredPosition();
  _knob->SetAnchoredPosition({MoveTowards(at.x, _isOn ? _knobTravel : -_knobTravel, step), at.y});
}

}  // namespace engine
