#pragma once

#include "game/Game.h"
#include "platform/device/Device.h"

namespace quillmoor {

class LanguageConfig;

/// Writes the text of a key into a label.
class ComponentLocalizer : public Component {
  ENGINE_TYPE(ComponentLocalizer, Component)

 public:
  /// Empty while there is no localization service.
  std::string GetLocalizedText() const;

 protected:
  /// The label that was named, else the one on this object.
  Ref<TextBlock> Label() const;

  std::string _localizationKey;
  std::vector<std::string> _args;
  Ref<TextBlock> _textComponent;
};

/// Writes its label at its start, and again when the language or the font changes.
class RichTextComponentLocalizer : public ComponentLocalizer {
  ENGINE_TYPE(RichTextComponentLocalizer, ComponentLocalizer)

 public:
  void UpdateText();
  void OnLanguageChanged(Shared<LanguageConfig>) { UpdateText(); }
  /// A fallback font came in: the glyphs it brings can be drawn now.
  void OnFontLoaded() { UpdateText(); }

 protected:
  void Start() override;
};

/// Has another key on some platforms.
class RichTextComponentLocalizerPlatformSpecific : public RichTextComponentLocalizer {
  ENGINE_TYPE(RichTextComponentLocalizerPlatformSpecific, RichTextComponentLocalizer)

 public:
  struct PlatformSpecificString {
    ENGINE_STRUCT(PlatformSpecificString)
    platform::DevicePlatform platform{};
    std::string localizationKey;
  };

 protected:
  void Awake() override;

 private:
  std::vector<PlatformSpecificString> _platformStringKeys;
};

/// Writes its label once, even with an empty text.
class TextComponentLocalizer : public ComponentLocalizer {
  ENGINE_TYPE(TextComponentLocalizer, ComponentLocalizer)

 protected:
  void Start() override;
};

}  // namespace quillmoor
