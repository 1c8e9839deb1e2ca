/*
 * Checks number and date formatting, cultures, rounding, strict parsing and UTF-8 conversion,
 * mostly by comparing results with literal text. Malformed patterns must throw, while malformed
 * numbers give no value and malformed bytes become a replacement character.
 */
#include <gmock/gmock.h>

#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Rounding.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

TEST(Format, NumberPatterns) {
  // Rounding follows the decimal digits as written: 2.675 gives 2.68 although its binary value
  // lies slightly lower. A comma just before the point divides by a thousand, so 12345 becomes
  // 12.345 and prints as 12.3k.
  const struct {
    FormatArg value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {5, "00", "05"},
      {-5, "D3", "-005"},
      {255, "X4", "00FF"},
      {1200, "", "1200"},
      {0, "", "0"},
      {0.1f, "", "0.1"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1234567, "N0", "1,234,567"},
      {999.5, "N0", "1,000"},
      {2.675, "F2", "2.68"},
      {0.006, "F2", "0.01"},
      {-0.001, "0.##", "0"},
      {1.5, "0.##", "1.5"},
      {0.5, "#.0", ".5"},
      {-1234.5, "$#,##0.00", "-$1,234.50"},
      {0.256, "0%", "26%"},
      {12345, "0,.0'k'", "12.3k"},
      {-3, "+0;(0);none", "(3)"},
      {0, "+0;(0);none", "none"},
      {12345.0, "E2", "1.23E+004"},
  };
  for (const auto& [value, pattern, expected] : cases) {
    EXPECT_EQ(FormatValue(value, pattern), expected) << pattern;
  }
}

TEST(Format, HolesAndCultures) {
  // Doubled braces print one brace. A width of 3 aligns right and -3 aligns left.
  EXPECT_EQ(Format("{{{1,3}|{0,-3}|{2}}}", "a", 7, true), "{  7|a  |True}");
  EXPECT_EQ(Format(Culture::Get("de-DE"), "{0:N1} {1:D}", 1234.5, DateTime(2024, 3, 9)),
            "1.234,5 Samstag, 9. März 2024");
  // An unknown culture falls back instead of throwing.
  EXPECT_EQ(Format(Culture::Get("nonsense"), "{0:N1}", 1234.5), "1,234.5");
  EXPECT_EQ(Culture::Get("tr").ToUpper("i"), "İ");
  // With a single argument, {1} has nothing to refer to.
  for (const char* bad : {"{1}", "{0", "}", "{x}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
  }
}

TEST(Rounding, TheTwoRulesDifferAtHalves) {
  EXPECT_EQ(RoundHalfToEven(2.5), 2);
  EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
  // 0.125 is exact in binary, so this is a true tie and goes to the even digit.
  EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
}

TEST(Strings, SplittingAndStrictParsing) {
  EXPECT_THAT(strings::Split(",a,", ','), testing::ElementsAre("", "a", ""));
  // Inserted text is not searched again, otherwise this would never end.
  EXPECT_EQ(strings::Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(strings::TryParseInt(" +42 "), 42);
  for (const char* bad : {"", "4x", "+-4", "1.0", "99999999999"}) {
    EXPECT_FALSE(strings::TryParseInt(bad)) << bad;
  }
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
  const std::string text = "aé€🦊";
  EXPECT_EQ(utf8::Decode(text), U"aé€🦊");
  EXPECT_EQ(utf8::FromUtf16(utf8::ToUtf16(text)), text);
  // Start and length count code points, not bytes.
  EXPECT_EQ(utf8::Substring(text, 1, 2), "é€");
  // In order: an overlong form, a surrogate, a truncated sequence and a lone continuation byte.
  for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF0\x9F", "\x80"}) {
    EXPECT_FALSE(utf8::IsValid(bad));
    EXPECT_EQ(utf8::Decode(bad).front(), utf8::kReplacement);
  }
}

}  // namespace
}  // namespace engine
