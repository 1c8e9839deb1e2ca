#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

/// Two to four dotted numbers. A part that is left out sorts before 0: 1.2 is below 1.2.0.
struct Version {
  static std::optional<Version> TryParse(std::string_view text);

  std::string ToString() const;
  auto operator<=>(const Version&) const = default;

  int Major = 0;
  int Minor = 0;
  int Build = -1;
  int Revision = -1;
};

}  // namespace quillmoor
