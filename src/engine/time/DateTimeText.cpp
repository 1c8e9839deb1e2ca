/*
 * Writes dates as text and reads them back. Both directions expand a one-letter pattern into a
 * custom one, split it into tokens and work through them in order. Writing joins one piece per
 * token, while reading moves a scanner along the text, collects the fields and checks them
 * together at the end before building a date. Parsing without a pattern tries a fixed list until
 * one fits the whole text. Reading goes by the invariant culture, and writing does so when the
 * caller names none.
 */
#include <fmt/format.h>

#include <array>
#include <span>

#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimePattern.h"

namespace engine {
namespace {

using detail::TimeScanner;
using detail::TimeToken;

// Any other character in a pattern is literal, so the capital T and Z, the slash and the colon
// must appear in the text as they stand.
constexpr std::string_view kFieldLetters = "yMdHhmsfFtKz";

// The order decides ambiguous texts: the first pattern that uses up the whole text wins, so
// "3/4/2024" is 4 March. A single letter such as M takes one or two digits, so "03/04/2024" fits
// the same entry.
constexpr std::array<std::string_view, 14> kCommonPatterns = {
    "yyyy-M-dTH:m:s.FK", "yyyy-M-d H:m:s.FK",
    "yyyy-M-dTH:mK",     "yyyy-M-d H:mK",
    "yyyy-M-dK",         "M/d/yyyy H:m:s.FK",
    "M/d/yyyy H:m",      "M/d/yyyy h:m:s ttK",
    "M/d/yyyy h:m tt",   "M/d/yyyy",
    "yyyy/M/d H:m:s.FK", "yyyy/M/d",
    "yyyy/M/d H:m",      "ddd, d MMM yyyy H:m:sK"};

/// The custom pattern that a one-letter standard pattern stands for.
std::string Expand(std::string_view pattern, const Culture& culture) {
  // "%d" has two characters and so passes through as a custom pattern, while "d" alone means the
  // short date. An empty pattern counts as "G".
  if (pattern.size() > 1) return std::string(pattern);
  switch (pattern.empty() ? 'G' : pattern[0]) {
    case 'O':
    case 'o':
      return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    case 's':
      return "yyyy-MM-ddTHH:mm:ss";
    case 'u':
      // Z is literal here: it is written whatever the time's kind, and reading it sets no offset.
      return "yyyy-MM-dd HH:mm:ssZ";
    case 'R':
    case 'r':
      // Without the quotes the M in GMT would be split off as a month field.
      return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    case 'd':
      return culture.shortDatePattern;
    case 'D':
      return culture.longDatePattern;
    case 't':
      return culture.shortTimePattern;
    case 'T':
      return culture.longTimePattern;
    case 'g':
      return culture.shortDatePattern + " " + culture.shortTimePattern;
    case 'G':
      return culture.shortDatePattern + " " + culture.longTimePattern;
    case 'f':
      return culture.longDatePattern + " " + culture.shortTimePattern;
    case 'F':
      return culture.longDatePattern + " " + culture.longTimePattern;
    default:
      throw FormatError(fmt::format("\"{}\" is not a date pattern", pattern));
  }
}

std::string WriteOffset(DateTime time, int count) {
  // A UTC time never asks the zone. Any other kind gets the offset that the zone has at that very
  // moment, so summer and winter dates can differ.
  const TimeSpan offset =
      time.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : WallClock::UtcOffset(time);
  const char* pattern = count == 1 ? "%h" : count == 2 ? "hh" : "hh:mm";
  // A custom TimeSpan pattern writes the magnitude alone, so the sign goes in front here: minus
  // five and a half hours gives "-5", "-05" or "-05:30" for counts 1, 2 and 3.
  return (offset < TimeSpan::Zero() ? "-" : "+") + offset.ToString(pattern);
}

std::string WriteToken(DateTime time, const TimeToken& token, const Culture& culture) {
  // The count is a least width, not a limit: 7 under "mm" gives "07", and 2024 under "yyy" stays
  // "2024".
  const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.count); };
  switch (token.letter) {
    case 'y':
      return padded(token.count <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      if (token.count <= 2) return padded(time.Month());
      return (token.count == 3 ? culture.shortMonthNames : culture.monthNames)[time.Month() - 1];
    case 'd': {
      if (token.count <= 2) return padded(time.Day());
      const auto day = static_cast<std::size_t>(time.DayOfWeek());
      return (token.count == 3 ? culture.shortDayNames : culture.dayNames)[day];
    }
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1; a plain remainder would write noon and midnight as 0.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      return detail::FractionDigits(time.Ticks(), token.count);
    case 'F':
      // Half a second under "FFF" is "500" and becomes "5". A whole second leaves nothing, and
      // ToString then removes the dot before it.
      return strings::TrimEnd(detail::FractionDigits(time.Ticks(), token.count), "0");
    case 't':
      return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, token.count);
    case 'z':
      return WriteOffset(time, token.count);
    case 'K':
      // The suffix keeps the kind readable: a local time gets its offset, UTC gets "Z" and an
      // unspecified time gets nothing.
      if (time.Kind() == DateTimeKind::Local) return WriteOffset(time, 3);
      return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    default:
      return token.literal;
  }
}

/// Reads one text against one pattern.
class DateReader {
 public:
  // The scanner keeps a view, so the text must outlive the reader. Fields keep what a failed
  // attempt stored, so each pattern needs a new reader.
  explicit DateReader(std::string_view text) : _scanner(text) {}

  std::optional<DateTime> Read(const std::vector<TimeToken>& tokens, DateTimeStyle style) {
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      // Lets "12:30:45Z" match "H:m:s.FK": when the dot is missing, the F after it is skipped too
      // and reading goes on at K.
      const bool beforeOptionalFraction =
          tokens[at].literal == "." && at + 1 < tokens.size() && tokens[at + 1].letter == 'F';
      if (ReadToken(tokens[at])) continue;
      if (!beforeOptionalFraction) return std::nullopt;
      ++at;
    }
    // Reading limits only the number of digits, so month 13 gets this far and is turned away here,
    // as is any text left over.
    if (!_scanner.AtEnd() || !Exists()) return std::nullopt;
    // With a marker, 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without one the hour is
    // taken as read.
    const int hour = _isAfternoon ? _hour % 12 + (*_isAfternoon ? 12 : 0) : _hour;
    return InZone(DateTime(_year, _month, _day, hour, _minute, _second).AddTicks(_ticks), style);
  }

 private:
  bool ReadToken(const TimeToken& token) {
    const Culture& names = Culture::Invariant();
    switch (token.letter) {
      case 'y':
        return ReadYear(token.count);
      case 'M':
        if (token.count <= 2) return ReadNumber(token, _month);
        _month = ReadName(token.count == 3 ? names.shortMonthNames : names.monthNames);
        return _month > 0;
      case 'd':
        if (token.count <= 2) return ReadNumber(token, _day);
        // The weekday must be a known name but is not stored, so it has no bearing on the
        // resulting date.
        return ReadName(token.count == 3 ? names.shortDayNames : names.dayNames) > 0;
      case 'H':
      case 'h':
        return ReadNumber(token, _hour);
      case 'm':
        return ReadNumber(token, _minute);
      case 's':
        return ReadNumber(token, _second);
      case 'f':
      case 'F':
        // The letter count plays no part in reading: all digits present are taken. F may find none
        // and leaves the ticks at 0, while f needs at least one.
        return Store(_scanner.Fraction(), _ticks) || token.letter == 'F';
      case 't':
        _isAfternoon = _scanner.Accept("PM");
        return *_isAfternoon || _scanner.Accept("AM");
      case 'K':
      case 'z':
        return ReadZone() && (_offset || token.letter == 'K');
      default:
        return _scanner.Accept(token.literal);
    }
  }

  template <class Value>
  static bool Store(std::optional<Value> value, Value& field) {
    if (value) field = *value;
    return value.has_value();
  }

  bool ReadNumber(const TimeToken& token, int& field) {
    // "M" accepts one or two digits, "MM" exactly two.
    return Store(_scanner.Number(std::min(token.count, 2), 2), field);
  }

  bool ReadYear(int count) {
    if (count > 2) return Store(_scanner.Number(4, 4), _year);
    if (!Store(_scanner.Number(count, 2), _year)) return false;
    // Two-digit years fall between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
    _year += _year < 50 ? 2000 : 1900;
    return true;
  }

  /// The name's place from 1, or 0.
  int ReadName(std::span<const std::string> names) {
    for (int index = 0; index < std::ssize(names); ++index) {
      if (_scanner.Accept(names[index])) return index + 1;
    }
    return 0;
  }

  /// False only for a malformed zone; a missing one is fine.
  bool ReadZone() {
    _scanner.Accept(" ");
    // A sign may still follow the marker, so "UTC+2" ends with an offset of two hours and remains
    // marked as UTC.
    _isMarkedUtc = _scanner.Accept("Z") || _scanner.Accept("GMT") || _scanner.Accept("UTC");
    if (_isMarkedUtc) _offset = TimeSpan::Zero();
    const bool isBehind = _scanner.Accept("-");
    if (!isBehind && !_scanner.Accept("+")) return true;

    // Hours take at most two digits and the colon is optional, so "+05:30", "+0530" and "+5" can
    // all be read; missing minutes count as 0.
    const std::optional<int> hours = _scanner.Number(1, 2);
    _scanner.Accept(":");
    const int minutes = _scanner.Number(2, 2).value_or(0);
    if (!hours || *hours > 14 || minutes > 59) return false;
    _offset = TimeSpan(*hours, minutes, 0) * (isBehind ? -1 : 1);
    return true;
  }

  bool Exists() const {
    // The order matters: the year and month are known to be valid before DaysInMonth receives
    // them.
    return _year >= 1 && _month >= 1 && _month <= 12 && _day >= 1 &&
           _day <= DateTime::DaysInMonth(_year, _month) && _hour < 24 && _minute < 60 &&
           _second < 60;
  }

  DateTime InZone(DateTime reading, DateTimeStyle style) const {
    if (!_offset && style != DateTimeStyle::Universal) return reading;
    // Local reading minus offset gives UTC: 12:00+02:00 is 10:00. The fallback to zero serves the
    // Universal style, which takes a text without a zone as UTC.
    const DateTime utc = (reading - _offset.value_or(TimeSpan())).WithKind(DateTimeKind::Utc);
    // A round trip keeps UTC only for a text marked Z, GMT or UTC. One that ends in "+00:00" is
    // turned into local time.
    const bool staysUtc =
        style == DateTimeStyle::Universal || (style == DateTimeStyle::RoundTrip && _isMarkedUtc);
    return staysUtc ? utc : utc.ToLocalTime();
  }

  TimeScanner _scanner;
  // The defaults stand for fields that the pattern leaves out, so a pattern with only a time
  // yields 1 January of year 1.
  int _year = 1;
  int _month = 1;
  int _day = 1;
  int _hour = 0;
  int _minute = 0;
  int _second = 0;
  std::int64_t _ticks = 0;
  std::optional<bool> _isAfternoon;
  // Empty means that the text named no zone, which InZone treats differently from an offset of
  // zero.
  std::optional<TimeSpan> _offset;
  bool _isMarkedUtc = false;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeStyle style) {
  const std::string trimmed = strings::Trim(text);
  for (const std::string_view pattern : kCommonPatterns) {
    if (const std::optional<DateTime> time = TryParseExact(trimmed, pattern, style)) return time;
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                DateTimeStyle style) {
  // An unknown one-letter pattern throws FormatError here; an empty result means only that the
  // text did not fit.
  const std::string expanded = Expand(pattern, Culture::Invariant());
  return DateReader(text).Read(detail::SplitTimePattern(expanded, kFieldLetters), style);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyle style) {
  const std::optional<DateTime> time = TryParse(text, style);
  if (!time) throw FormatError(fmt::format("\"{}\" is not a date", text));
  return *time;
}

std::string DateTime::ToString(std::string_view pattern) const {
  return ToString(pattern, Culture::Invariant());
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
  std::string text;
  for (const TimeToken& token : detail::SplitTimePattern(Expand(pattern, culture), kFieldLetters)) {
    const std::string piece = WriteToken(*this, token, culture);
    // Under "ss.FFF" a whole second would otherwise end in a bare dot, as in "05.".
    if (token.letter == 'F' && piece.empty() && text.ends_with('.')) text.pop_back();
    text += piece;
  }
  return text;
}

}  // namespace engine
