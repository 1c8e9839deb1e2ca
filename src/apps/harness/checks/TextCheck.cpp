// An unknown or untranslated key shows as itself in play, so the content check looks for them.
#include "apps/harness/Registered.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/reflect/Type.h"
#include "game/ui/screens/localization/LocalizationDataSources.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace harness {
namespace {

using namespace quillmoor;

// A set, so a translation may reorder or repeat its placeholders without a fault.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  const auto matches = LocalizationService::GetKeyMatchesFromText(text);
  return {matches.begin(), matches.end()};
}

void CheckTranslations(const ScriptableObjectLocalizationDataSource& table) {
  for (const auto& entry : table.localizedStrings) {
    for (const auto& language : table.GetSupportedLanguages()) {
      const std::string& text = entry->GetStringForLanguage(*language);
      const auto report = [&](std::string_view fault) {
        Log::Error("content/{}: the text \"{}\" ({}) {}", entry->context, entry->token,
                   language->id, fault);
      };
      // At most one fault is reported for a text in a language. The last case looks the token up
      // again in the default language: when a token is entered twice with different words, the
      // lookup cannot match both entries.
      if (text.empty()) {
        report("is missing");
      } else if (PlaceholdersOf(text) != PlaceholdersOf(entry->en_US)) {
        report("has other placeholders than in English");
      } else if (language->isDefault && table.GetLocalizedString(*language, entry->token) != text) {
        report("is worded otherwise elsewhere");
      }
    }
  }
}

// Two of the endings leave out the first letter, so that "localizationKey" and
// "titleLocalizationKey" both match.
bool HoldsTextKeys(const std::string& fieldName) {
  for (const std::string_view ending : {"LocKey", "ocalizationKey", "LocKeys", "ocalizationKeys"}) {
    if (fieldName.ends_with(ending)) return true;
  }
  return false;
}

void CheckKeys(const ILocalizationDataSource& table, const Object& object,
               const std::string& source) {
  for (const Field* field : object.GetType().Fields()) {
    if (!HoldsTextKeys(field->Name())) continue;
    const Value value = field->Get(&object);
    // A field that is not a list of strings falls back to a list of one, so both kinds share this
    // loop.
    for (const std::string& text : value.As<std::vector<std::string>>({value.As<std::string>()})) {
      // A text with placeholders is checked for each of them; one without is taken as a key
      // itself. Empty texts yield no token and pass.
      std::set<std::string> tokens = PlaceholdersOf(text);
      if (tokens.empty() && !text.empty()) tokens.insert(text);
      for (const std::string& token : tokens) {
        const std::string key = LocalizationService::GetLocKey(token);
        // One language is enough to show that the key exists, as gaps in the others are found by
        // CheckTranslations. The table must support at least one language.
        if (table.GetLocalizedString(*table.GetSupportedLanguages().front(), key)) continue;
        Log::Error("{}: {}.{}: there is no text \"{}\"", source, object.GetType().Name(),
                   field->Name(), key);
      }
    }
  }
}

void CheckTexts() {
  const auto table =
      Assets::Get<ScriptableObjectLocalizationDataSource>("Localization Data Source");
  // The table is initialised before either check looks anything up in it.
  table->Init();
  CheckTranslations(*table);
  for (const CatalogueEntry* entry : Catalogue::All()) {
    const Shared<Object> loaded = Catalogue::Load(*entry);
    // A template's texts are in the fields of its components, so these are checked one by one,
    // inactive children included. Another asset is checked as a single object, and an entry that
    // did not load is skipped.
    if (const Shared<SceneObject> root = loaded.As<SceneObject>()) {
      for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include))
        CheckKeys(*table, *component, entry->source);
    } else if (loaded) {
      CheckKeys(*table, *loaded, entry->source);
    }
  }
}

const Registered<ContentCheck> kTexts({"texts", CheckTexts});

}  // namespace
}  // namespace harness
