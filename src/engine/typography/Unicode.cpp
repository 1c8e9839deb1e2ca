/*
 * Looks up single characters directly in ICU and finds line breaks with one ICU iterator kept for
 * all calls. The iterator counts UTF-16 units while callers count code points. `LineBreaks`
 * therefore converts the text and walks both counts side by side.
 */
#include "engine/typography/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine::unicode {
namespace {

icu::UnicodeString ToUtf16(std::u32string_view text) {
  icu::UnicodeString units;
  for (const char32_t character : text) units.append(static_cast<UChar32>(character));
  return units;
}

icu::BreakIterator* LineBreaker() {
  static UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<icu::BreakIterator> breaker(
      icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  return breaker.get();
}

}  // namespace

std::vector<bool> LineBreaks(std::u32string_view text) {
  std::vector<bool> breaks(text.size());
  icu::BreakIterator* breaker = LineBreaker();
  if (!breaker) return breaks;

  const icu::UnicodeString units = ToUtf16(text);
  breaker->setText(units);
  int boundary = breaker->next();
  // An emoji, a space and `b` take units 0-1, 2 and 3, so a boundary at 3 sets `breaks[2]`. The
  // first `next` has already passed boundary 0, so the first character stays unmarked.
  for (int i = 0, unit = 0; i < std::ssize(text); unit += U16_LENGTH(text[i]), ++i) {
    if (unit != boundary) continue;
    breaks[i] = true;
    boundary = breaker->next();
  }
  return breaks;
}

bool IsSpace(char32_t character) { return u_isWhitespace(character); }
bool IsLetterOrDigit(char32_t character) { return u_isalnum(character); }
char32_t ToUpper(char32_t character) { return u_toupper(character); }

bool IsInvisible(char32_t character) {
  return u_iscntrl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace engine::unicode
