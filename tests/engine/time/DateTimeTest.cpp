/*
 * Checks how dates and time spans are printed, parsed and computed, with Oslo as the local zone:
 * one hour ahead of UTC in winter, two in summer. The fixture sets that zone before each test body
 * and resets the clock afterwards, because zone and clock are static state that tests share.
 * Results are compared with literal text or ticks, so they hold only in that zone.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Dates : public testing::Test {
  void SetUp() override { ASSERT_TRUE(WallClock::SetZone("Europe/Oslo")); }
  void TearDown() override { WallClock::Reset(); }
};

TEST_F(Dates, Patterns) {
  // A tick is 100 ns, so 1,230,000 ticks make 0.123 s, which "O" prints in seven digits.
  const DateTime time = DateTime(2024, 2, 29, 15, 4, 5, DateTimeKind::Utc).AddTicks(1'230'000);
  EXPECT_EQ(time.ToString("O"), "2024-02-29T15:04:05.1230000Z");
  EXPECT_EQ(time.ToLocalTime().ToString("O"), "2024-02-29T16:04:05.1230000+01:00");
  EXPECT_EQ(time.ToString("u"), "2024-02-29 15:04:05Z");
  EXPECT_EQ(time.ToString("R"), "Thu, 29 Feb 2024 15:04:05 GMT");
  EXPECT_EQ(time.ToString("d MMMM yy 'at' h tt"), "29 February 24 at 3 PM");
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString("s"), "9999-12-31T23:59:59");
}

TEST_F(Dates, ParsingHonoursTheStyle) {
  const struct {
    const char* text;
    DateTimeStyle style;
    const char* expected;
  } cases[] = {
      {"2024-07-01T10:00:00Z", DateTimeStyle::Local, "2024-07-01T12:00:00+02:00"},
      {"2024-07-01T10:00:00.5Z", DateTimeStyle::RoundTrip, "2024-07-01T10:00:00.5Z"},
      {"2024-07-01 10:00:00-03:30", DateTimeStyle::Universal, "2024-07-01T13:30:00Z"},
      {"2024-07-01", DateTimeStyle::Local, "2024-07-01T00:00:00"},
      {"7/1/2024 12:30:00 AM", DateTimeStyle::Local, "2024-07-01T00:30:00"},
      {"Mon, 01 Jul 2024 10:00:00 GMT", DateTimeStyle::Universal, "2024-07-01T10:00:00Z"},
  };
  // F drops trailing zeros, and K prints Z, an offset or nothing depending on the kind. A text
  // without a zone therefore ends bare even in the Local style.
  for (const auto& [text, style, expected] : cases) {
    EXPECT_EQ(DateTime::Parse(text, style).ToString("yyyy-MM-ddTHH:mm:ss.FFFK"), expected);
  }
  for (const char* bad : {"", "2023-02-29", "2024-01-01T24:00:00", "0000-01-01", "2024-01-01x"}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  }
}

TEST_F(Dates, ArithmeticClampsDaysAndSaturates) {
  // February has no 31st, so the day is cut to the 29th of a leap year.
  EXPECT_EQ(DateTime(2024, 8, 31).AddMonths(-6), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  // A time of no stated kind counts as local here: 12:00 in Oslo's summer is 10:00 UTC.
  EXPECT_EQ(DateTime(2024, 7, 1, 12).ToUniversalTime().Hour(), 10);
}

TEST_F(Dates, TimeSpanText) {
  for (const char* text : {"00:00:00", "3.04:05:06", "-00:00:01.5000000"}) {
    EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
  }
  // A bare number is read as days.
  EXPECT_EQ(TimeSpan::Parse("2").TotalHours(), 48);
  EXPECT_EQ(TimeSpan(1, 2, 3).ToString("mm\\:ss"), "02:03");
  for (const char* bad : {"", "1:60", "1.", "99999999", "1:2:3:4"}) {
    EXPECT_FALSE(TimeSpan::TryParse(bad)) << bad;
  }
}

TEST_F(Dates, ASetClockMovesOnlyWhenTold) {
  WallClock::Set(DateTime(2030, 1, 1));
  WallClock::Tick(1.5);
  WallClock::Advance(TimeSpan::FromDays(1));
  // The set time is taken as UTC, hence the extra hour in local time.
  EXPECT_EQ(DateTime::Now().ToString("O"), "2030-01-02T01:00:01.5000000+01:00");
  EXPECT_FALSE(WallClock::SetZone("Nowhere/Special"));
}

}  // namespace
}  // namespace engine
