#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/time/DateTime.h"

namespace engine {

struct Culture;
class Json;

/// A malformed pattern, or a text that is not the number or date it should be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value for a composite format. It owns its text, so it can be stored and passed on.
class FormatArg {
 public:
  FormatArg(const char* text);
  FormatArg(std::string_view text);
  FormatArg(std::string text);
  FormatArg(char character);
  FormatArg(bool value);  ///< "True" or "False".
  FormatArg(float value);
  FormatArg(double value);
  FormatArg(DateTime value);
  FormatArg(TimeSpan value);
  FormatArg(const Json& value);
  template <std::integral T>
  FormatArg(T value) : _kind(Kind::Integer), _integer(static_cast<std::int64_t>(value)) {}

  std::string ToString(std::string_view pattern, const Culture& culture) const;

 private:
  enum class Kind { Text, Integer, Single, Double, Date, Span };

  Kind _kind = Kind::Text;
  std::int64_t _integer = 0;
  double _real = 0;
  DateTime _date;
  std::string _text;
};

/// Fills "{index[,width][:pattern]}" holes; "{{" and "}}" are literal braces. Throws FormatError
/// for an unbalanced brace or an index without a value. The culture is invariant unless given.
std::string FormatList(std::string_view format, std::span<const FormatArg> values);
std::string FormatList(const Culture& culture, std::string_view format,
                       std::span<const FormatArg> values);

/// For patterns that come from data, such as translated texts: `Format("{0:00}:{1:00}", m, s)`.
/// Patterns written in code use fmt::format.
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
  const std::initializer_list<FormatArg> list = {FormatArg(values)...};
  return FormatList(format, list);
}
template <class... Values>
std::string Format(const Culture& culture, std::string_view format, const Values&... values) {
  const std::initializer_list<FormatArg> list = {FormatArg(values)...};
  return FormatList(culture, format, list);
}

/// One value by a standard pattern (C, D, E, F, G, N, P, R, X and a precision, as in "N0") or a
/// custom one ("00", "0.##", "#,##0"). Without a pattern, a number takes its shortest exact form.
std::string FormatValue(const FormatArg& value, std::string_view pattern = {});
std::string FormatValue(const FormatArg& value, std::string_view pattern, const Culture& culture);

}  // namespace engine
