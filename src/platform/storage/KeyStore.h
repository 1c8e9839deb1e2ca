#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Secrets, in a file that only its owner can read. Clearing the preferences leaves them alone.
/// Changes are written at once and return false when that failed.
class KeyStore {
 public:
  static std::optional<std::string> Get(std::string_view name);
  static bool Set(std::string_view name, std::string_view secret);
  static bool Delete(std::string_view name);
  static bool DeleteAll();
};

}  // namespace platform
