/*
 * Fills a dropdown with the available languages, selects the current one and passes later choices
 * to the language service. Start does the setup, or hides the object if the debug tools are off,
 * the service is absent or no dropdown is set. Options keep the order of the service's list, so an
 * option's index is also the language's index.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Dropdown.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "platform/device/Device.h"

namespace quillmoor {

/// A tester's choice of the language, beside the settings; only with the debug tools.
class DebugLanguagePicker : public Component {
  ENGINE_TYPE(DebugLanguagePicker, Component)

 protected:
  void Start() override {
    _languages = Service::Get<LanguageService>();
    if (!platform::Device::DebugToolsEnabled() || !_languages || !_dropdown) {
      sceneObject->SetActive(false);
      return;
    }
    std::vector<std::string> names;
    int current = 0;
    for (const Shared<LanguageConfig>& language : _languages->GetAvailableLanguages()) {
      // The size before the push is the index this name will get. If no language matches, the
      // first option is shown.
      if (language == _languages->GetCurrentLanguage()) current = static_cast<int>(names.size());
      names.push_back(EnumName(language->engineSystemLanguage));
    }
    _dropdown->SetOptions(std::move(names));
    // Set without notifying, so showing the current language does not count as a choice.
    _dropdown->SetValueWithoutNotify(current);
    _dropdown->onValueChanged.Add(this, &DebugLanguagePicker::Pick);
  }

 private:
  void Pick(int index) {
    const auto& languages = _languages->GetAvailableLanguages();
    if (index >= 0 && index < std::ssize(languages))
      _languages->SetCurrentLanguage(languages[index]);
  }

  Ref<Dropdown> _dropdown;
  Shared<LanguageService> _languages;
};

ENGINE_DESCRIBE(DebugLanguagePicker) { ENGINE_FIELDS(_dropdown); }

}  // namespace quillmoor
