#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// A window from which a tester runs named actions by hand. Any part of the game can publish one,
/// whether or not the window exists.
class NivoraDebugTrigger : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugTrigger, NivoraWindowLogic)

 public:
  enum class TriggerType { Popup, Notification };

  /// The first action registered under a key stays.
  static void AddTrigger(TriggerType type, const std::string& key, Action<> action);
  static void RemoveTrigger(TriggerType type, const std::string& key);

  void WindowPreShow(Ref<Window> window, bool forward) override;
  /// Runs the action that the dropdown shows.
  void OnEventDropdownChanged(Ref<Dropdown> dropdown);

 protected:
  void Awake() override;

 private:
  static void InitDropdown(Ref<Dropdown> dropdown, TriggerType type);

  std::vector<Ref<Dropdown>> _dropdowns;  ///< One for each trigger type, in their order.
};

}  // namespace quillmoor
