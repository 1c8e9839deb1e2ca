/*
 * Turns dotted version text into numbers and back, with -1 standing for a part that is left out.
 */
#include "game/startup/environment/Version.h"

#include <fmt/format.h>

#include "engine/text/Strings.h"
#include "game/Game.h"

namespace quillmoor {

std::optional<Version> Version::TryParse(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& part : strings::Split(text, '.')) {
    // Text that is no number becomes -1 too, so one test rejects both.
    numbers.push_back(strings::TryParseInt(part).value_or(-1));
    if (numbers.back() < 0) return std::nullopt;
  }
  if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
  // "1.2" becomes {1, 2, -1, -1}, and ToString leaves the negative parts out again.
  numbers.resize(4, -1);
  return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const {
  std::string text = fmt::format("{}.{}", Major, Minor);
  if (Build >= 0) text += fmt::format(".{}", Build);
  if (Revision >= 0) text += fmt::format(".{}", Revision);
  return text;
}

}  // namespace quillmoor
