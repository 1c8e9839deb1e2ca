/*
 * Checks how keys become text in the chosen language, from single tokens and keys inside a
 * sentence to countdowns, a live label, fallback fonts, a patched export and the older table with
 * its helpers. Tests of the current system begin with StartIn, which adds a small table, sets the
 * device's locale and registers the language and localization services; after that Localized needs
 * nothing but a key. The language service it returns is the handle for switching or reading the
 * language later. The last three tests skip StartIn and work on a table or helper directly.
 */
#include "engine/assets/Assets.h"
#include "engine/typography/fonts/Font.h"
#include "engine/ui/Ui.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeSpanUtils.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/Localization.h"
#include "game/ui/screens/localization/LocalizationDataSources.h"
#include "game/ui/screens/localization/fonts/FontService.h"
#include "game/ui/screens/localization/legacy/LocalizedAsset.h"
#include "game/ui/screens/localization/legacy/StringExtensions.h"
#include "platform/Sandbox.h"
#include "platform/device/Device.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  static Shared<LanguageService> StartIn(const std::string& locale) {
    // The entries differ on purpose: "play" comes twice so that the first must win, "coins" has no
    // Spanish or Japanese, and "name" is kept out of translation requests.
    AddContent(R"([
      {"asset": "Japanese", "type": "LanguageConfig", "id": "jp", "engineSystemLanguage": "Japanese"},
      {"asset": "Table", "type": "ScriptableObjectLocalizationDataSource",
       "_supportedLanguages": ["Japanese", "Language_English", "Language_Spanish"], "localizedStrings": [
        {"token": "play", "en_US": "Play", "es_LA": "Jugar", "ja_JP": "プレイ"},
        {"token": "play", "en_US": "Shadowed"},
        {"token": "coins", "en_US": "{0} coins"},
        {"token": "braces", "en_US": "{{x}}"},
        {"token": "escapes", "en_US": "a\\nb\\\"…"},
        {"token": "name", "en_US": "Pip", "includeInTranslationRequests": false},
        {"token": "days_abbreviation", "en_US": "d"}, {"token": "hours_abbreviation", "en_US": "h"},
        {"token": "minutes_abbreviation", "en_US": "m"}, {"token": "seconds_abbreviation", "en_US": "s"}]}])");
    // Set before the language service is made, so that the language it starts in follows this
    // locale.
    platform::Device::Profile().locale = locale;
    const auto table = Assets::Get<ScriptableObjectLocalizationDataSource>("Table");
    table->Init();
    const auto languages = MakeShared<LanguageService>(table->GetSupportedLanguages());
    Service::Set<LanguageService>(languages);
    Service::Set<LocalizationService>(MakeShared<LocalizationService>(languages, table));
    return languages;
  }

  platform::Sandbox _sandbox;
};

TEST_F(LocalizationTest, KeysAndTokensResolveInTheDefaultLanguageWhenTheDevicesIsNotShipped) {
  StartIn("fi_FI");
  // A text that is no key comes back unchanged. In "Win {coins, 3 }" the key coins gives "{0}
  // coins" and the 3 fills the place, spaces ignored. Doubled braces shrink to one pair when the
  // entry is asked for by itself, but stay doubled when it is put into another text. The escapes
  // entry holds a backslash and an n, which become a line break, and its ellipsis becomes three
  // dots.
  const std::pair<const char*, const char*> cases[] = {{"play", "Play"},
                                                       {"play_later", "play_later"},
                                                       {"", ""},
                                                       {"coins", "{0} coins"},
                                                       {"{play} and {play}", "Play and Play"},
                                                       {"{ missing }", "{ missing }"},
                                                       {"Win {coins, 3 }", "Win 3 coins"},
                                                       {"braces", "{x}"},
                                                       {"{braces}", "{{x}}"},
                                                       {"escapes", "a\nb\"..."}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Localized(text), expected) << text;
  EXPECT_EQ(Localized("coins", 12), "12 coins");
}

// 90060 seconds are a day, an hour and a minute, and the minute is dropped as the third unit. Zero
// hours stay beside a day, while zero minutes beside an hour and zero seconds beside a minute go.
TEST_F(LocalizationTest, ACountdownShowsItsTwoLargestUnitsLeavingOutASmallerZero) {
  StartIn("en_US");
  const std::pair<double, const char*> cases[] = {{90060, "1d 1h"}, {86400, "1d 0h"}, {3600, "1h"},
                                                  {3661, "1h 1m"},  {61, "1m 1s"},    {60, "1m"},
                                                  {5, "5s"},        {0, "0s"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(TimeSpanUtils::FormatTimeSpanToString(TimeSpan::FromSeconds(seconds)), text)
        << seconds;
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndAnUntranslatedTextShowsItsKey) {
  const auto languages = StartIn("es_MX");
  AddContent(
      R"({"template": "PlayLabel", "base": "Label", "components": {"RichTextComponentLocalizer": {"_localizationKey": "play"}}})");
  const auto label = Spawn("PlayLabel")->GetComponent<Text>();
  Step();
  EXPECT_EQ(label->GetText(), "Jugar");
  // No Spanish text exists, so the key is shown and the 3 has no place to go. "name" shows its
  // English instead, being excluded from translation.
  EXPECT_EQ(Localized("coins", 3), "coins");
  EXPECT_EQ(Localized("name"), "Pip");

  languages->SetCurrentLanguage(Assets::Get<LanguageConfig>("Language_English"));
  // Read without a frame in between: the label is rewritten during the language change itself.
  EXPECT_EQ(label->GetText(), "Play");
}

TEST_F(LocalizationTest, AnotherScriptGetsItsGlyphsFromTheFallbackFont) {
  const auto languages = StartIn("ja_JP");
  const auto label = Spawn("Label")->GetComponent<Text>();
  label->SetText(Localized("play"));
  // Measured before a fallback font is attached, to be compared with the width once the Japanese
  // glyphs are there.
  const float withoutGlyphs = label->PreferredSize().x;

  const auto fonts = MakeShared<FontService>(Assets::Get<FontConfig>("Font Config"));
  fonts->LoadFont(languages->GetCurrentLanguage());
  Step(2);
  EXPECT_EQ(Assets::Get<Font>("Font_Bold")->Fallbacks().size(), 1u);
  EXPECT_GT(label->PreferredSize().x, withoutGlyphs);
}

TEST_F(LocalizationTest, APatchReplacesWholeEntriesOfAnExport) {
  const auto table = Assets::Get<JsonExportLocalizationDataSource>("ExportedTexts");
  table->Init();
  LanguageConfig language;
  language.id = "jp";
  EXPECT_EQ(table->GetLocalizedString(language, "close"), "閉じる");
  // An empty text means that the entry exists without Japanese, so the older entry's text does not
  // show through the patch; a token with no entry gives nullopt.
  EXPECT_EQ(table->GetLocalizedString(language, "play"), "");
  EXPECT_EQ(table->GetLocalizedString(language, "unknown"), std::nullopt);
  language.id = "es";
  EXPECT_EQ(table->GetLocalizedString(language, "claim"), "Recoger");
}

TEST_F(LocalizationTest, TheLegacyTableReadsQuotedFieldsAndMarksEmptyOnes) {
  const auto table = Make<Localization>();
  EXPECT_EQ(table->Get("full"), "Full");
  table->Reset();
  // Inside quotes a doubled quote stands for one, and commas and line breaks belong to the field.
  // The second "play" row does not replace the first, and keys are matched by case.
  table->SetLoadedText(
      "Id,Source,French,English\r\nplay,Play,,\"Say \"\"hi\"\",\n{0}\"\nplay,x,y,z\n");
  EXPECT_EQ(table->GetFormatted("play", 2), "Say \"hi\",\n2");
  EXPECT_EQ(table->Get("PLAY"), "PLAY");
  EXPECT_EQ(table->GetNumberFormatted(1234567), "1,234,567");
  table->SetLanguage("French");
  // The French field is empty, so the Source text is shown behind the mark.
  EXPECT_EQ(table->Get("play"), "NT: Play");
}

TEST_F(LocalizationTest, TheLegacyHelpersUnescapeInOrderAndRefuseWhatTheyCannotDo) {
  EXPECT_EQ(StringExtensions::UnescapeXML("&lt;b&gt; &quot;Pip&apos;s&quot; &amp;lt;"),
            "<b> \"Pip's\" &lt;");  // The ampersand last, so an escaped entity stays one.
  // The first letter takes two bytes in UTF-8, so raising the first byte alone would not do.
  EXPECT_EQ(StringExtensions::FirstCharToUpper("ñandú"), "Ñandú");
  EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);

  // Announced before the call that reports it. A null target and an unsupported type are reported
  // as errors, not thrown.
  ExpectError("LocalizedAsset target is null");
  LocalizedAsset::LocalizeAsset(nullptr);
  ExpectError("Could not localize this object type: Image");
  LocalizedAsset::LocalizeAsset(Make<Image>());
}

}  // namespace
}  // namespace quillmoor
