#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier. Not a secret: in a seeded run, new ones repeat with the seed.
struct Guid {
  static Guid NewGuid();
  /// Reads 32 hex digits, with or without hyphens and braces.
  static std::optional<Guid> TryParse(std::string_view text);

  /// Lower case with hyphens; the format "N" leaves the hyphens out and "B" adds braces.
  std::string ToString(std::string_view format = "D") const;
  bool IsEmpty() const { return *this == Guid{}; }
  auto operator<=>(const Guid&) const = default;

  std::array<std::uint8_t, 16> bytes{};
};

}  // namespace engine
