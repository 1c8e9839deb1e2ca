#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The process's settings: dotted keys with text values. A value given with Set or `--set` holds
/// over one from a file, and that over the fallback that the reader names. Safe from any thread.
class Settings {
 public:
  static std::optional<std::string> Find(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // A value of the wrong form throws a FormatError that names the key.
  static int GetInt(std::string_view key, int fallback = 0);
  static double GetDouble(std::string_view key, double fallback = 0);
  /// Reads true/false, on/off, yes/no and 1/0.
  static bool GetBool(std::string_view key, bool fallback = false);

  static void Set(std::string_view key, std::string_view value);
  /// Takes back a Set.
  static void Unset(std::string_view key);
  static void Clear();

  /// Reads "key = value" lines; "#" starts a comment line. False when the file cannot be opened;
  /// a malformed line throws a FormatError that names the file.
  static bool LoadFile(const std::string& path);
  /// Applies `--set KEY=VALUE`, `--settings FILE` and `--data-dir DIR` (the setting "data.dir")
  /// and returns the other arguments. Throws FormatError for a malformed option.
  static std::vector<std::string> ApplyArguments(const std::vector<std::string>& arguments);
};

}  // namespace engine
