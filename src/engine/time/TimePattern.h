#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What writing and reading dates and time spans have in common.
namespace engine::detail {

/// A run of one field letter ("yyyy"), or literal text when `letter` is 0.
struct TimeToken {
  char letter = 0;
  int count = 0;
  std::string literal;
};

/// Splits a pattern at the runs of `letters`. Quotes and backslashes make text literal.
std::vector<TimeToken> SplitTimePattern(std::string_view pattern, std::string_view letters);

/// The first `count` digits of the fraction of a second in `ticks`.
std::string FractionDigits(std::int64_t ticks, int count);

/// Reads a text from left to right. A failed read consumes nothing.
class TimeScanner {
 public:
  explicit TimeScanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }
  /// Ignores case.
  bool Accept(std::string_view literal);
  std::optional<int> Number(int leastDigits, int mostDigits);
  /// The digits after a decimal point, as ticks.
  std::optional<std::int64_t> Fraction();

 private:
  std::size_t DigitCount() const;

  std::string_view _rest;
};

}  // namespace engine::detail
