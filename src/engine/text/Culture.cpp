/*
 * Builds cultures from ICU's locale data and keeps them once loaded. Get loads a culture the first
 * time its name is asked for: Load reads the symbols and names, and turns ICU's date patterns into
 * the letters that DateTime::ToString reads. Changing case and comparing go back to ICU with the
 * culture's language and region. The current culture is an atomic pointer to a kept culture, so
 * reading it does not take the mutex in Get.
 */
#include "engine/text/Culture.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "engine/text/Strings.h"

namespace engine {
namespace {

// Null stands for the invariant culture. Otherwise it points into the map in Get, whose entries
// are never erased or moved.
std::atomic<const Culture*> currentCulture = nullptr;

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  // Few fonts have the narrow no-break space.
  return strings::Replace(result, "\u202F", "\u00A0");
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

icu::Locale LocaleOf(const Culture& culture) {
  return {culture.language.c_str(), culture.region.c_str()};
}

/// Rewrites one run of a letter from ICU's date patterns in those of DateTime::ToString.
std::string TranslateField(std::string_view run) {
  // Letters that both kinds of pattern share, such as d, M, H, h, m and s, fall to the default
  // with their count kept, as do punctuation and quotes.
  switch (run.front()) {
    case 'y':
      return "yyyy";
    case 'E':
    case 'c':
      return "dddd";
    case 'L':
      return std::string(run.size(), 'M');
    case 'K':
      return std::string(run.size(), 'h');
    case 'a':
    case 'B':
      return "tt";
    case 'G':
      return "";
    default:
      return std::string(run);
  }
}

// Takes a run of equal characters at a time: "EEEE, d. MMMM y" becomes "dddd, d. MMMM yyyy". Text
// in quotes is copied as it is, or a quoted "a" would turn into "tt".
std::string TranslatePattern(std::string_view pattern) {
  std::string result;
  bool quoted = false;
  while (!pattern.empty()) {
    const std::size_t length = pattern[0] == '\'' ? 1 : pattern.find_first_not_of(pattern[0]);
    const std::string_view run = pattern.substr(0, length);
    if (run == "'") quoted = !quoted;
    result += quoted ? std::string(run) : TranslateField(run);
    // `length` is npos for the last run, so the step uses the run's own size.
    pattern.remove_prefix(run.size());
  }
  return result;
}

void ReadNames(const icu::DateFormatSymbols& symbols, Culture& culture) {
  int32_t count = 0;
  for (std::size_t month = 0; month < culture.monthNames.size(); ++month) {
    culture.monthNames[month] = ToUtf8(symbols.getMonths(count)[month]);
    culture.shortMonthNames[month] = ToUtf8(symbols.getShortMonths(count)[month]);
  }
  for (std::size_t day = 0; day < culture.dayNames.size(); ++day) {
    // ICU numbers the weekdays from 1 for Sunday and leaves entry 0 empty.
    culture.dayNames[day] = ToUtf8(symbols.getWeekdays(count)[UCAL_SUNDAY + day]);
    culture.shortDayNames[day] = ToUtf8(symbols.getShortWeekdays(count)[UCAL_SUNDAY + day]);
  }
}

bool IsKnownLanguage(std::string_view language) {
  for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
    if (language == *code) return true;
  }
  return false;
}

Culture Load(const std::string& name) {
  icu::Locale locale(name.c_str());
  // ICU makes a locale of any name and fills it with fallback data, so an unknown language must be
  // caught before that.
  if (!IsKnownLanguage(locale.getLanguage())) return Culture::Invariant();

  UErrorCode status = U_ZERO_ERROR;
  // Some locales, such as th-TH, default to another calendar, whose years would not fit Gregorian
  // dates.
  locale.setKeywordValue("calendar", "gregorian", status);
  const icu::DecimalFormatSymbols numbers(locale, status);
  const icu::DateFormatSymbols dates(locale, status);
  const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  // ICU calls do nothing once `status` holds a failure, so one check covers the four calls above.
  // `patterns` may be null until it passes.
  if (U_FAILURE(status)) return Culture::Invariant();

  // A skeleton names the fields, and ICU picks their order and punctuation; j stands for the hour
  // in the locale's usual 12 or 24 hour form.
  const auto patternFor = [&](const char* skeleton) {
    return TranslatePattern(ToUtf8(patterns->getBestPattern(skeleton, status)));
  };
  using Symbols = icu::DecimalFormatSymbols;
  Culture culture{.name = name,
                  .language = locale.getLanguage(),
                  .region = locale.getCountry(),
                  .decimalSeparator = ToUtf8(numbers.getSymbol(Symbols::kDecimalSeparatorSymbol)),
                  .groupSeparator = ToUtf8(numbers.getSymbol(Symbols::kGroupingSeparatorSymbol)),
                  .currencySymbol = ToUtf8(numbers.getSymbol(Symbols::kCurrencySymbol)),
                  .shortDatePattern = patternFor("yMd"),
                  .longDatePattern = patternFor("yMMMMEEEEd"),
                  .shortTimePattern = patternFor("jm"),
                  .longTimePattern = patternFor("jms")};
  ReadNames(dates, culture);
  return culture;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture kInvariant{
      .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August",
                     "September", "October", "November", "December"},
      .shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                          "Nov", "Dec"},
      .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      .shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}};
  return kInvariant;
}

const Culture& Culture::Get(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, Culture> loaded;
  // "de_DE" and "de-DE" share one entry.
  const std::string key = strings::Replace(name, "_", "-");
  const std::scoped_lock lock(mutex);
  auto found = loaded.find(key);
  // Loading under the lock keeps two threads from building the same culture. A name that Load
  // refuses is kept too, as a copy of the invariant culture.
  if (found == loaded.end()) found = loaded.emplace(key, Load(key)).first;
  return found->second;
}

const Culture& Culture::Current() {
  const Culture* culture = currentCulture;
  return culture ? *culture : Invariant();
}

void Culture::SetCurrent(std::string_view name) { currentCulture = &Get(name); }

// Case follows the language, so Turkish i becomes İ. The length may change, as German ß becomes
// SS.
std::string Culture::ToUpper(std::string_view text) const {
  std::string result;
  return FromUtf8(text).toUpper(LocaleOf(*this)).toUTF8String(result);
}

std::string Culture::ToLower(std::string_view text) const {
  std::string result;
  return FromUtf8(text).toLower(LocaleOf(*this)).toUTF8String(result);
}

int Culture::Compare(std::string_view a, std::string_view b) const {
  // A collator is costly to open, so each culture keeps one; ICU's are not for several threads.
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<icu::Collator>> collators;
  const std::lock_guard lock(mutex);
  std::unique_ptr<icu::Collator>& collator = collators[name];
  if (!collator) {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(LocaleOf(*this), status));
    if (U_FAILURE(status)) collator.reset();
  }
  // Without a collator the order is that of the bytes, which puts "Z" before "a". The entry stays
  // null, so the next call tries again to open one.
  if (!collator) return a < b ? -1 : (b < a ? 1 : 0);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result = collator->compare(FromUtf8(a), FromUtf8(b), status);
  return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace engine
