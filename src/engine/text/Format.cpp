/*
 * Fills composite formats with values of mixed types. A FormatArg keeps its value with a kind, by
 * which ToString chooses the number, date or span formatter. FormatList copies literal text and
 * passes what lies between two braces to FillHole, which finds the value, formats it and pads it.
 * FormatValue skips the braces and applies a pattern to one value.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include "engine/json/Json.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

// Bounds the padding that a pattern from data can ask for, and keeps negating the width from
// overflowing.
constexpr int kWidestField = 1000;

FormatArg FromJson(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInt()) return value.AsInt64();
  if (value.IsFloat()) return value.AsDouble();
  return value.ToString();
}

/// `hole` is the text between the braces. Nothing when it is malformed or has no value.
std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArg> values,
                                    const Culture& culture) {
  // Only the first colon parts the hole, so a pattern may hold its own: "1,-8:HH:mm" is value 1 by
  // the pattern "HH:mm", padded on the right to 8.
  const std::size_t colon = hole.find(':');
  const std::string_view pattern = colon == hole.npos ? "" : hole.substr(colon + 1);
  const std::vector<std::string> head = strings::Split(hole.substr(0, colon), ',');
  const int index = strings::TryParseInt(head[0]).value_or(-1);
  // No width means 0, which pads nothing; a width that does not parse stays empty and is refused
  // below.
  const std::optional<int> width = head.size() == 1 ? 0 : strings::TryParseInt(head[1]);
  if (index < 0 || index >= std::ssize(values) || head.size() > 2) return std::nullopt;
  if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;

  const std::string text = values[index].ToString(pattern, culture);
  return *width < 0 ? strings::PadRight(text, -*width) : strings::PadLeft(text, *width);
}

}  // namespace

FormatArg::FormatArg(const char* text) : _text(text ? text : "") {}
FormatArg::FormatArg(std::string_view text) : _text(text) {}
FormatArg::FormatArg(std::string text) : _text(std::move(text)) {}
// char and bool have constructors of their own, or the integral template would take them as
// numbers.
FormatArg::FormatArg(char character) : _text(1, character) {}
FormatArg::FormatArg(bool value) : _text(value ? "True" : "False") {}
// Kept apart from double so that ToString can turn it back into a float: 0.1f then shows as 0.1,
// not as 0.10000000149011612.
FormatArg::FormatArg(float value) : _kind(Kind::Single), _real(value) {}
FormatArg::FormatArg(double value) : _kind(Kind::Double), _real(value) {}
FormatArg::FormatArg(DateTime value) : _kind(Kind::Date), _date(value) {}
FormatArg::FormatArg(TimeSpan value) : _kind(Kind::Span), _integer(value.Ticks()) {}
FormatArg::FormatArg(const Json& value) : FormatArg(FromJson(value)) {}

std::string FormatArg::ToString(std::string_view pattern, const Culture& culture) const {
  switch (_kind) {
    case Kind::Integer:
      return detail::FormatNumber(_integer, pattern, culture);
    case Kind::Single:
      return detail::FormatNumber(static_cast<float>(_real), pattern, culture);
    case Kind::Double:
      return detail::FormatNumber(_real, pattern, culture);
    case Kind::Date:
      return _date.ToString(pattern, culture);
    case Kind::Span:
      return TimeSpan(_integer).ToString(pattern);
    // A text ignores the pattern and the culture.
    case Kind::Text:
      break;
  }
  return _text;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> values) {
  return FormatList(Culture::Invariant(), format, values);
}

std::string FormatList(const Culture& culture, std::string_view format,
                       std::span<const FormatArg> values) {
  std::string result;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const std::string_view rest = format.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Takes one brace here and the loop steps over the other, so "{{0}}" gives "{0}".
      result += format[at++];
    } else if (rest[0] != '{' && rest[0] != '}') {
      result += rest[0];
    } else {
      const std::size_t close = rest.find('}');
      // 0 is a lone closing brace, npos an opening one that is never closed.
      if (close == 0 || close == rest.npos) {
        throw FormatError(fmt::format("Unbalanced brace in \"{}\"", format));
      }
      const std::string_view hole = rest.substr(1, close - 1);
      const std::optional<std::string> text = FillHole(hole, values, culture);
      if (!text) throw FormatError(fmt::format("Cannot fill {{{}}} in \"{}\"", hole, format));
      result += *text;
      // Moves to the closing brace, which the loop then steps over.
      at += close;
    }
  }
  return result;
}

std::string FormatValue(const FormatArg& value, std::string_view pattern) {
  return value.ToString(pattern, Culture::Invariant());
}

std::string FormatValue(const FormatArg& value, std::string_view pattern, const Culture& culture) {
  return value.ToString(pattern, culture);
}

}  // namespace engine
