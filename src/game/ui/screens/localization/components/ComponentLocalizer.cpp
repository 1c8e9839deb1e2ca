/*
 * Components that put a localized text on a label. The shared base resolves the key and finds the
 * label. The rich variant sets its text at Start and subscribes to language and font events, while
 * the plain one sets it once. The platform-specific variant swaps the key in Awake, which has to
 * happen before Start reads it.
 */
#include "game/ui/screens/localization/components/ComponentLocalizer.h"

#include "engine/reflect/Describe.h"
#include "engine/typography/TextBlock.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/localization/fonts/FontService.h"

namespace quillmoor {

ENGINE_DESCRIBE(ComponentLocalizer) { ENGINE_FIELDS(_localizationKey, _args, _textComponent); }
ENGINE_DESCRIBE(RichTextComponentLocalizer) { ENGINE_METHODS(UpdateText); }
ENGINE_DESCRIBE(RichTextComponentLocalizerPlatformSpecific) { ENGINE_FIELDS(_platformStringKeys); }
ENGINE_DESCRIBE(RichTextComponentLocalizerPlatformSpecific::PlatformSpecificString) {
  ENGINE_FIELDS(platform, localizationKey);
}
ENGINE_DESCRIBE(TextComponentLocalizer) {}

std::string ComponentLocalizer::GetLocalizedText() const {
  const auto service = Service::Get<LocalizationService>();
  return service ? service->Localize(_localizationKey, LocArgs(_args.begin(), _args.end())) : "";
}

Ref<TextBlock> ComponentLocalizer::Label() const {
  // A label assigned in the data wins over one found on the same object.
  return _textComponent ? _textComponent : GetComponent<TextBlock>();
}

void RichTextComponentLocalizer::Start() {
  // Without a key, the label keeps its text and no event is subscribed to.
  if (_localizationKey.empty()) return;
  UpdateText();
  if (const auto languages = Service::Get<LanguageService>())
    languages->OnLanguageChanged.Add(this, &Self::OnLanguageChanged);
  if (const auto fonts = Service::Get<FontService>())
    fonts->FontLoaded.Add(this, &Self::OnFontLoaded);
}

void RichTextComponentLocalizer::UpdateText() {
  // An empty result, as when there is no service yet, leaves the label's present text alone.
  if (const std::string text = GetLocalizedText(); !text.empty()) Label()->SetText(text);
}

void RichTextComponentLocalizerPlatformSpecific::Awake() {
  const auto entry = std::ranges::find(_platformStringKeys, platform::Device::Profile().platform,
                                       &PlatformSpecificString::platform);
  // A platform without an entry keeps the key set in the data.
  if (entry != _platformStringKeys.end()) _localizationKey = entry->localizationKey;
}

void TextComponentLocalizer::Start() { Label()->SetText(GetLocalizedText()); }

}  // namespace quillmoor
