/*
 * Translates labels through the legacy table, or from a component's own list. Localize waits for
 * the game manager, then Translate passes the key to TranslateKey, which gets the text from
 * GetTranslation, writes it and raises OnTranslated. SpecialLocalize changes only the
 * GetTranslation step. FastLocalize is separate: it picks its text in Awake and needs no key.
 */
#include "game/ui/screens/localization/legacy/Localize.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"
#include "engine/ui/Ui.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/screens/localization/legacy/LocalizeNonRomanicSelector.h"

namespace quillmoor {

ENGINE_DESCRIBE(Localize) {
  ENGINE_FIELDS(key, isNonRomanic);
  ENGINE_METHODS(Translate, TranslateKey);
}
ENGINE_DESCRIBE(SpecialLocalize) {
  ENGINE_FIELDS(addPrefix, prefix, addSufix, sufix, capitalize, changeColor, colorrgbaInHex,
                platformDependant, keyCursor);
}
ENGINE_DESCRIBE(FastLocalize) { ENGINE_FIELDS(keyInformation, textToTranslate, translationsList); }
ENGINE_DESCRIBE(FastLocalize::FastTranslation) { ENGINE_FIELDS(language, text); }

void Localize::Start() { GameManager::WhenReady({this, &Localize::OnGameManagerReady}); }

void Localize::OnGameManagerReady() {
  if (isNonRomanic && Localization::Current()->IsRomanic()) return sceneObject->SetActive(false);
  Translate(false);
}

void Localize::Translate(bool forceTranslation) {
  // The flag is set even when the key is empty. A direct TranslateKey call leaves it alone, so a
  // first Translate can still replace that text.
  if (std::exchange(mTranslated, true) && !forceTranslation) return;
  // The label keeps its text, but listeners are still told.
  if (key.empty()) return OnTranslated();
  TranslateKey(key);
}

void Localize::TranslateKey(const std::string& manualKey) {
  // The label is looked up before GetTranslation runs, because SpecialLocalize turns on rich text
  // through _label. Without a label or a key, OnTranslated is not raised.
  if (manualKey.empty() || !GetTextComponent()) return;
  SetText(GetTranslation(manualKey));
  OnTranslated();
}

std::string Localize::GetTranslation(const std::string& textKey) {
  return Localization::Current()->Get(Culture::Invariant().ToLower(textKey));
}

bool Localize::GetTextComponent() {
  _label = GetComponent<TextBlock>();
  myLocalizeNonRomanicSelector = GetComponent<LocalizeNonRomanicSelector>();
  // Either target is enough; when both exist, GetText and SetText use the plain label.
  return _label || myLocalizeNonRomanicSelector;
}

std::string Localize::GetText() {
  if (!GetTextComponent()) return {};
  return _label ? _label->GetText() : myLocalizeNonRomanicSelector->text();
}

bool Localize::SetText(const std::string& value) {
  if (!GetTextComponent()) return false;
  _label ? _label->SetText(value) : myLocalizeNonRomanicSelector->SetText(value);
  return true;
}

std::string SpecialLocalize::GetTranslation(const std::string& textKey) {
  std::string text =
      (addPrefix ? prefix : "") + Base::GetTranslation(textKey) + (addSufix ? sufix : "");
  // Prefix and suffix are capitalized too: "a", "Level" and "b" give "ALEVELB". The colour tag is
  // added afterwards, so it keeps its case.
  if (capitalize) text = Culture::Invariant().ToUpper(text);
  if (!changeColor) return text;
  if (_label) _label->SetRichText(true);
  return fmt::format("<color=#{}>{}</color>", colorrgbaInHex, text);
}

std::optional<std::string> FastLocalize::GetTranslation(ForceLanguagesEnum language) const {
  const auto entry = std::ranges::find(translationsList, language, &FastTranslation::language);
  // No entry gives nullopt, and Awake then leaves the label's text as it is.
  return entry == translationsList.end() ? std::nullopt : std::optional(entry->text);
}

void FastLocalize::Awake() {
  if (const auto text = GetCurrentTranslation(); text && textToTranslate)
    textToTranslate->SetText(*text);
}

}  // namespace quillmoor
