/*
 * Joins a toggle and its label into one row, and tells a user's flip from the owner's own setting
 * by a flag held up during the owner's write.
 */
#include "game/debug/popups/NivoraDebugToggle.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDebugToggle) {
  ENGINE_FIELDS(_label, _toggle);
  ENGINE_METHODS(ToggleChanged);
}

void NivoraDebugToggle::Awake() { _hasChanged = false; }

void NivoraDebugToggle::ChangeToggleValue(bool value) {
  // If SetIsOn reports the change during the call, ToggleChanged sees this flag and returns.
  isEditingToggle = true;
  if (_toggle) _toggle->SetIsOn(value);
  isEditingToggle = false;
}

void NivoraDebugToggle::ToggleChanged(bool value) {
  if (isEditingToggle) return;
  // Marked before the event, so a listener that asks hasChanged() already gets true.
  _hasChanged = true;
  OnToggleChanged(this, value);
}

bool NivoraDebugToggle::isOn() const { return _toggle && _toggle->IsOn(); }

void NivoraDebugToggle::SetLabel(const std::string& label) {
  if (_label) _label->SetText(label);
}

std::string NivoraDebugToggle::Label() const { return _label ? _label->GetText() : std::string(); }

void NivoraDebugToggle::ChangeInteractable(bool interactable) {
  if (_toggle) _toggle->interactable = interactable;
}

void NivoraDebugToggle::ChangeTextColor(Color color) {
  if (_label) _label->color = color;
}

}  // namespace quillmoor
