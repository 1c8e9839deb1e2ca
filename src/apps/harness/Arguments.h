#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace harness {

/// Arguments that do not fit their command or verb; its usage is shown with the message.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words after a command or a script verb, taken one by one. Take the options first.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}
  /// Splits at spaces outside double quotes; a word that starts with "#" begins a comment.
  static Arguments FromLine(std::string_view line);

  bool IsEmpty() const { return _words.empty(); }
  /// Whether the next word is a number.
  bool HasNumber() const;

  /// Removes `name` wherever it stands, and tells whether it did.
  bool TakeFlag(std::string_view name);
  /// Removes `name` and the word after it, and returns that word.
  std::optional<std::string> TakeOption(std::string_view name);
  double TakeNumberOption(std::string_view name, double fallback);

  /// These throw a UsageError that names `what` when it is absent or malformed.
  std::string Take(std::string_view what);
  double TakeNumber(std::string_view what);
  /// Throws when words are left over.
  void ExpectEnd() const;

 private:
  std::vector<std::string> _words;
};

/// Reads "1280x720".
engine::Vec2Int ParseSize(const std::string& text);

}  // namespace harness
