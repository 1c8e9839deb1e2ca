/*
 * Adapts single objects to the current language: font size, lower edge, scale or text style. Each
 * component checks the language once in Start and does not follow later changes.
 * LanguageAdjustment does the check and leaves the change to its subclass's Adjust, while
 * LocalizedMaterialReplacer compares language ids instead of system languages. Without a language
 * service or a current language, nothing is changed.
 */
#include "engine/reflect/Describe.h"
#include "engine/typography/TextStyle.h"
#include "engine/ui/Ui.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"

namespace quillmoor {

namespace {

Shared<LanguageConfig> CurrentLanguage() {
  const auto service = Service::Get<LanguageService>();
  return service ? service->GetCurrentLanguage() : nullptr;
}

}  // namespace

/// Changes its object once, at its start, if the game is in one of the listed languages.
class LanguageAdjustment : public Component {
  ENGINE_TYPE(LanguageAdjustment, Component)

 protected:
  void Start() override {
    const auto current = CurrentLanguage();
    // An empty list matches no language, so the object stays as it was laid out.
    if (current && std::ranges::count(languages, current->engineSystemLanguage) > 0) Adjust();
  }
  virtual void Adjust() = 0;

 private:
  std::vector<SystemLanguage> languages;
};
ENGINE_DESCRIBE(LanguageAdjustment) { ENGINE_FIELDS(languages); }

class AdjustFontSizeByLanguage : public LanguageAdjustment {
  ENGINE_TYPE(AdjustFontSizeByLanguage, LanguageAdjustment)

  void Adjust() override {
    // Zero, the default, keeps the label's own size. A positive size needs a TextBlock on the same
    // object.
    if (adjustedFontSize > 0) GetComponent<TextBlock>()->SetFontSize(adjustedFontSize);
  }

  float adjustedFontSize = 0;
};
ENGINE_DESCRIBE(AdjustFontSizeByLanguage) { ENGINE_FIELDS(adjustedFontSize); }

class AdjustRectByLanguage : public LanguageAdjustment {
  ENGINE_TYPE(AdjustRectByLanguage, LanguageAdjustment)

  void Adjust() override {
    // Only the lower offset changes, and its sign is flipped: an updatedBottom of 20 gives a y of
    // -20, while x is kept.
    if (const auto rect = RectOf(this)) rect->SetOffsetMin({rect->OffsetMin().x, -updatedBottom});
  }

  float updatedBottom = 0;
};
ENGINE_DESCRIBE(AdjustRectByLanguage) { ENGINE_FIELDS(updatedBottom); }

class AdjustScaleByLanguage : public LanguageAdjustment {
  ENGINE_TYPE(AdjustScaleByLanguage, LanguageAdjustment)

  void Adjust() override { transform->SetLocalScale(transform->LocalScale() * scaleAdjustment); }

  float scaleAdjustment = 1;
};
ENGINE_DESCRIBE(AdjustScaleByLanguage) { ENGINE_FIELDS(scaleAdjustment); }

/// Gives a label another style in the listed languages, such as a thinner outline for a dense
/// script.
class LocalizedMaterialReplacer : public Component {
  ENGINE_TYPE(LocalizedMaterialReplacer, Component)

 protected:
  void Start() override {
    const auto current = CurrentLanguage();
    if (current && std::ranges::count(idsOfLanguagesToReplace, current->id) > 0)
      textComponent->SetStyle(replacementMaterial);
  }

 private:
  Ref<Text> textComponent;
  Shared<TextStyle> replacementMaterial;
  std::vector<std::string> idsOfLanguagesToReplace;
};
ENGINE_DESCRIBE(LocalizedMaterialReplacer) {
  ENGINE_FIELDS(textComponent, replacementMaterial, idsOfLanguagesToReplace);
}

}  // namespace quillmoor
