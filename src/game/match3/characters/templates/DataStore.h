#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/reflect/Codec.h"

namespace quillmoor {

/// Writes and reads records as JSON, in the game's built-in text resources or anywhere else.
class DataStore {
 public:
  /// A file directly in this folder is a built-in text resource, named after the file alone.
  static constexpr std::string_view resourcesPath = "Assets/Data/Resources";
  static std::string persistentDataPath();

  template <class T>
  static void Save(const T& objectToStore, const std::string& path) {
    WriteText(engine::ToJson(objectToStore).Dump(2), path);
  }
  /// Nothing when there is no such file or resource; malformed text throws.
  template <class T>
  static std::optional<T> Load(const std::string& path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    T value{};
    engine::ReadJson(engine::Json::Parse(*text, path), value);
    return value;
  }

  static void WriteText(const std::string& text, const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);
};

}  // namespace quillmoor
