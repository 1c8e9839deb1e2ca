#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A labelled on-and-off row of the debug popups. It tells its owner when the user flips it and
/// remembers that the user did; its owner can also set it silently.
class NivoraDebugToggle : public Component {
  ENGINE_TYPE(NivoraDebugToggle, Component)

 public:
  Event<Ref<NivoraDebugToggle>, bool> OnToggleChanged;

  /// Sets the state with no notification and no changed mark.
  void ChangeToggleValue(bool value);
  /// Bound to the toggle's change.
  void ToggleChanged(bool value);
  bool isOn() const;
  bool hasChanged() const { return _hasChanged; }
  void SetLabel(const std::string& label);
  std::string Label() const;
  void ChangeInteractable(bool interactable);
  void ChangeTextColor(Color color);

  Ref<Text> _label;
  Ref<Toggle> _toggle;
  ObjectRef toggleContext;

 protected:
  void Awake() override;

 private:
  bool _hasChanged = false;
  bool isEditingToggle = false;
};

}  // namespace quillmoor
