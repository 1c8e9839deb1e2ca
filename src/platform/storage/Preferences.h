#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Small values kept between runs. A key holds one type at a time; read as another, it gives the
/// fallback. Changes are written by Save, or by themselves on the next frame and at exit.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes pending changes, all or nothing. False when that failed.
  static bool Save();
  /// Saves, then reads the file anew at the next use.
  static void Unload();
  /// From now until the process ends, changes stay in memory: after a wipe of the device, nothing
  /// that the rest of the run sets reaches the disk.
  static void StopSaving();
};

}  // namespace platform
