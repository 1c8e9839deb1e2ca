#pragma once

#include "game/Game.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

class LocalizeNonRomanicSelector;

/// Writes a text of the legacy table into the label on its object, once the game is ready.
class Localize : public Component {
  ENGINE_TYPE(Localize, Component)

 public:
  /// Unless forced, only the first call does anything.
  virtual void Translate(bool forceTranslation);
  /// Keys are looked up in lower case.
  virtual std::string GetTranslation(const std::string& textKey);
  void TranslateKey(const std::string& manualKey);
  std::string GetText();
  /// False when the object has no label.
  bool SetText(const std::string& value);
  /// Looks for the label; false when there is none.
  bool GetTextComponent();

  std::string key;
  bool isNonRomanic = false;  ///< The object is shown only in other scripts than the Roman.
  Event<> OnTranslated;

 protected:
  void Start() override;

  Ref<TextBlock> _label;

 private:
  void OnGameManagerReady();

  Ref<LocalizeNonRomanicSelector> myLocalizeNonRomanicSelector;
  bool mTranslated = false;
};

/// Also dresses the text up.
class SpecialLocalize : public Localize {
  ENGINE_TYPE(SpecialLocalize, Localize)

 public:
  std::string GetTranslation(const std::string& textKey) override;

  bool addPrefix = false, addSufix = false, capitalize = false, changeColor = false;
  std::string prefix, sufix, colorrgbaInHex;
  bool platformDependant = false;
  std::string keyCursor;
};

/// Shows one of its own texts, without the table.
class FastLocalize : public Component {
  ENGINE_TYPE(FastLocalize, Component)

 public:
  struct FastTranslation {
    ENGINE_STRUCT(FastTranslation)
    ForceLanguagesEnum language = ForceLanguagesEnum::English;
    std::string text;
  };

  static ForceLanguagesEnum GetCurrentLanguage() { return Localization::GetCurrentLanguage(); }
  std::optional<std::string> GetTranslation(ForceLanguagesEnum language) const;
  std::optional<std::string> GetCurrentTranslation() const {
    return GetTranslation(GetCurrentLanguage());
  }

  std::string keyInformation;  ///< A note for whoever edits it.
  Ref<Text> textToTranslate;
  std::vector<FastTranslation> translationsList;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
