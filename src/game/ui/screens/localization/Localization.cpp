/*
 * Reads a comma-separated table into rows keyed by their first field and answers lookups from one
 * language column. Loading is lazy: the first Get calls UpdateLanguage, which goes through
 * SetLanguage to LoadCSV and SelectLanguage. The header is stored as a row too, so a language's
 * position in it is also the index of its text in the other rows. Debug mode bypasses the table
 * and gives placeholders.
 */
#include "game/ui/screens/localization/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {

namespace {

constexpr char kTablePath[] = "Localization/translations";
constexpr char kHeaderKey[] = "KEY";
constexpr char kEnglish[] = "English";
constexpr char kPlaceholder[] = "####";
constexpr int kFirstLanguageColumn = 2;

/// Takes the next line's fields off the front of `text`. A quoted field may span lines.
std::vector<std::string> ReadLine(std::string_view& text) {
  // Starting with one empty field keeps back() valid; a blank line therefore yields a single empty
  // field.
  std::vector<std::string> fields(1);
  bool quoted = false;
  while (!text.empty()) {
    const char character = text.front();
    text.remove_prefix(1);
    // Within quotes, a doubled quote stands for one: `"say ""hi"""` reads as `say "hi"`. This test
    // must precede the next, which would end the quoting.
    if (character == '"' && quoted && text.starts_with('"')) {
      fields.back() += character;
      text.remove_prefix(1);
    } else if (character == '"') {
      quoted = !quoted;
    } else if (character == ',' && !quoted) {
      fields.emplace_back();
    } else if (character == '\n' && !quoted) {
      break;
    } else if (character != '\r') {
      fields.back() += character;
    }
  }
  return fields;
}

}  // namespace

ENGINE_DESCRIBE(Localization) { ENGINE_FIELDS(isDebug, loadedText); }

Ref<Localization> Localization::Current() {
  return GameManager::IsInstanceValid() ? GameManager::Instance()->localization : nullptr;
}

std::string Localization::Get(const std::string& key) {
  if (isDebug) return kPlaceholder;
  if (!localizationHasBeenSet) UpdateLanguage();
  const auto entry = mDictionary.find(key);
  // A row may have fewer columns than the header, so the index is checked against this row's own
  // length.
  const bool found = mLanguageIndex >= 0 && entry != mDictionary.end() &&
                     mLanguageIndex < std::ssize(entry->second);
  return found ? entry->second[mLanguageIndex] : key;
}

std::string Localization::GetFormatted(const std::string& key, const LocArgs& args) {
  return isDebug ? kPlaceholder : FormatText(key, args);
}

std::string Localization::FormatText(const std::string& key, const LocArgs& args) {
  if (!isDebug) return FormatList(Get(key), args);
  // In debug mode the arguments stay visible after the placeholder: one argument of 5 gives "####
  // 5".
  std::string text = kPlaceholder;
  for (const FormatArg& arg : args) text += " " + FormatValue(arg);
  return text;
}

std::string Localization::GetNumberFormatted(std::int64_t number) {
  if (currentCultureInfo.empty()) UpdateLanguage();
  return FormatValue(number, "N0", Culture::Get(currentCultureInfo));
}

bool Localization::ExistsKey(const std::string& key) const {
  return localizationHasBeenSet && mDictionary.contains(key);
}

void Localization::UpdateLanguage() {
  systemLanguage = EnumName(GetCurrentLanguage());
  currentCultureInfo = "en-US";
  SetLanguage(systemLanguage);
  OnLanguageSet(mLanguage);
}

void Localization::SetLanguage(const std::string& name) {
  // Reset clears mLanguage, which lets the same name through again.
  if (name == mLanguage) return;
  if (mDictionary.empty()) LoadCSV(LoadedText());
  SelectLanguage(name);
  // Set even when no column was found, so Get does not retry on every call; with the index at -1
  // it returns the key.
  localizationHasBeenSet = true;
}

bool Localization::SelectLanguage(const std::string& name) {
  // Cleared first, so that a failed selection leaves no old column in use.
  mLanguageIndex = -1;
  const auto header = mDictionary.find(kHeaderKey);
  if (header == mDictionary.end()) return false;
  const std::vector<std::string>& names = header->second;
  auto column = std::ranges::find(names, name);
  if (column == names.end()) column = std::ranges::find(names, kEnglish);
  if (column == names.end()) return false;
  // For the header "KEY,Note,English,French" the stored names are {English, French}, so French has
  // index 1. The row "play,,Play,Jouer" is stored as {Play, Jouer}, and index 1 gives "Jouer".
  mLanguageIndex = static_cast<int>(column - names.begin());
  mLanguage = *column;
  return true;
}

const std::string& Localization::LoadedText() {
  // Text given through SetLoadedText takes precedence over the asset.
  if (loadedText.empty()) loadedText = Assets::Get<TextAsset>(kTablePath)->text;
  return loadedText;
}

bool Localization::LoadCSV(std::string_view asset) {
  std::vector<std::string> header = ReadLine(asset);
  if (header.size() < kFirstLanguageColumn) return false;
  // Renamed whatever the file calls it, because SelectLanguage looks the header up by this key.
  header.front() = kHeaderKey;
  knownLanguages.assign(header.begin() + kFirstLanguageColumn, header.end());
  mDictionary.clear();
  AddCSV(header);
  while (!asset.empty()) AddCSV(ReadLine(asset));
  return true;
}

void Localization::AddCSV(const std::vector<std::string>& csvLine) {
  // Drops rows without a language column, which includes blank lines.
  if (csvLine.size() <= kFirstLanguageColumn) return;
  std::vector<std::string> texts(csvLine.begin() + kFirstLanguageColumn, csvLine.end());
  for (std::string& text : texts) {
    // An empty cell shows the row's second field instead: "play,Button,,Jouer" has "NT: Button" as
    // its first text.
    if (text.empty()) text = "NT: " + csvLine[1];
  }
  // The first row with a key wins. The header goes in first, so a later row with its key cannot
  // replace it.
  mDictionary.try_emplace(csvLine[0], std::move(texts));
}

// Keeps loadedText, so the next SetLanguage parses that text again without fetching the asset.
void Localization::Reset() {
  mDictionary.clear();
  mLanguageIndex = -1;
  mLanguage.clear();
  localizationHasBeenSet = false;
}

}  // namespace quillmoor
