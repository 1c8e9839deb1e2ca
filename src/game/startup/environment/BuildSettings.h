#pragma once

#include "game/Game.h"
#include "game/common/json/TypedReads.h"

namespace quillmoor {

/// The settings of the build, which the native side hands over as a JSON object.
class BuildSettings {
 public:
  static constexpr char SETTINGS_FILE[] = "BuildSettings.txt";

  /// An empty or unreadable text leaves no settings.
  static void LoadSettings();

  /// Throws for a missing key.
  template <class T>
  static T Get(std::string_view key) {
    if (!_keyValueStore.Contains(key))
      throw std::out_of_range("No build setting " + std::string(key));
    return Get<T>(key, T{});
  }

  template <class T>
  static T Get(std::string_view key, T defaultValue) {
    return TypedReads::TryGetValue<T>(_keyValueStore, key, std::move(defaultValue));
  }

 private:
  static inline Json _keyValueStore;
};

}  // namespace quillmoor
