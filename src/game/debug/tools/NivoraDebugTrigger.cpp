/*
 * Keeps a table of named actions for each trigger type and runs one when it is picked in a
 * dropdown. The table belongs to the program and not to a window, so actions can be added before a
 * window exists and outlive it. A window copies the keys into its dropdowns as it is about to
 * show, and a later choice finds its action again by the text shown.
 */
#include "game/debug/tools/NivoraDebugTrigger.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Dropdown.h"

namespace quillmoor {

namespace {

std::map<NivoraDebugTrigger::TriggerType, OrderedMap<std::string, Action<>>> _triggersDictionary;

}  // namespace

ENGINE_DESCRIBE(NivoraDebugTrigger) {
  type.FullName("Pelvar.Quillmoor.UI.NivoraDebugTrigger");
  ENGINE_FIELDS(_dropdowns);
}

void NivoraDebugTrigger::AddTrigger(TriggerType type, const std::string& key, Action<> action) {
  _triggersDictionary[type].emplace(key, std::move(action));
}

void NivoraDebugTrigger::RemoveTrigger(TriggerType type, const std::string& key) {
  // Indexing a missing type would create an empty entry, which InitDropdown would take for a
  // registered type.
  if (_triggersDictionary.contains(type)) _triggersDictionary[type].erase(key);
}

void NivoraDebugTrigger::Awake() {
  Base::Awake();
  for (const Ref<Dropdown> dropdown : _dropdowns) {
    dropdown->onValueChanged.Add(this, [=, this] { OnEventDropdownChanged(dropdown); });
  }
}

void NivoraDebugTrigger::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // A dropdown's position is its type: index 0 lists Popup, index 1 Notification.
  for (int i = 0; i < std::ssize(_dropdowns); ++i)
    InitDropdown(_dropdowns[i], static_cast<TriggerType>(i));
}

void NivoraDebugTrigger::InitDropdown(Ref<Dropdown> dropdown, TriggerType type) {
  if (!_triggersDictionary.contains(type)) return;
  std::vector<std::string> options = _triggersDictionary[type].Keys();
  options.insert(options.begin(), "Select a trigger of type " + EnumName(type));
  dropdown->SetOptions(std::move(options));
  // Notifying here would run OnEventDropdownChanged while the window is still being set up.
  dropdown->SetValueWithoutNotify(0);
}

void NivoraDebugTrigger::OnEventDropdownChanged(Ref<Dropdown> dropdown) {
  const auto place = std::find(_dropdowns.begin(), _dropdowns.end(), dropdown);
  const auto triggers =
      _triggersDictionary.find(static_cast<TriggerType>(place - _dropdowns.begin()));
  if (place == _dropdowns.end() || triggers == _triggersDictionary.end()) return;
  const Action<> action = triggers->second.GetOr(dropdown->Options().at(dropdown->GetValue()));
  if (action) Guarded("NivoraDebugTrigger", action);
}

}  // namespace quillmoor
