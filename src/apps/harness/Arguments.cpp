/*
 * Turns the words of a command line or a script line into typed values by removing them from one
 * list. Flags and options are pulled out wherever they stand, while the other words are taken from
 * the front, so an option still in the list would be mistaken for a positional word. What remains
 * in the end counts as surplus. Bad input surfaces as a UsageError that quotes the word or names
 * what was expected.
 */
#include "apps/harness/Arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace harness {
namespace {

// The number must fill the whole text: "12.5" gives 12.5, but "12px" gives nothing, because
// parsing stops at the "p" and not at the end. Leading spaces and a plus sign are refused too.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

Arguments Arguments::FromLine(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  // Spaces are skipped before the peek, so a "#" counts only as the first character of a word; a
  // quoted "#" starts with the quote and is kept. At the end of the line the extraction fails,
  // which ends the loop.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
    words.push_back(word);
  }
  return Arguments(std::move(words));
}

bool Arguments::HasNumber() const { return !IsEmpty() && ParseNumber(_words.front()); }

bool Arguments::TakeFlag(std::string_view name) { return std::erase(_words, name) > 0; }

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
  auto option = std::ranges::find(_words, name);
  if (option == _words.end()) return std::nullopt;
  if (option + 1 == _words.end()) throw UsageError(fmt::format("{} needs a value", name));
  std::string value = option[1];
  _words.erase(option, option + 2);
  return value;
}

double Arguments::TakeNumberOption(std::string_view name, double fallback) {
  std::optional<std::string> value = TakeOption(name);
  // The value goes through an Arguments of its own, so that a malformed one is reported under the
  // option's name.
  return value ? Arguments({*value}).TakeNumber(name) : fallback;
}

std::string Arguments::Take(std::string_view what) {
  if (IsEmpty()) throw UsageError(fmt::format("{} is missing", what));
  std::string word = std::move(_words.front());
  _words.erase(_words.begin());
  return word;
}

double Arguments::TakeNumber(std::string_view what) {
  std::string word = Take(what);
  if (std::optional<double> number = ParseNumber(word)) return *number;
  throw UsageError(fmt::format("{} must be a number, not \"{}\"", what, word));
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw UsageError(fmt::format("unexpected \"{}\"", _words.front()));
}

engine::Vec2Int ParseSize(const std::string& text) {
  constexpr int kLargest = 8192;
  engine::Vec2Int size{};
  // Five digits at most are read per side, so no input overflows the int before the range test.
  // "1280" fills only one of the two numbers and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d", &size.x, &size.y) != 2 || std::min(size.x, size.y) < 1 ||
      std::max(size.x, size.y) > kLargest) {
    throw UsageError(fmt::format("\"{}\" is no size such as 1280x720", text));
  }
  return size;
}

}  // namespace harness
