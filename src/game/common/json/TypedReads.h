#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/reflect/Enum.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// Typed reads of parsed JSON objects. `KelvaneUtils` inherits them.
struct TypedReads {
  /// The member as a `T`, or `defaultValue` when it is missing or of another type. Floats, dates
  /// (to UTC), enumerations (by name) and time spans (ticks) are parsed; every other type must be
  /// stored as itself, `Json` standing for a nested object. A stored null reads as an empty
  /// text, list or object. Never throws and never logs.
  template <class T>
  static T TryGetValue(const Json& dictionary, std::string_view key, T defaultValue) {
    if (const Json* stored = dictionary.Find(key)) Convert(*stored, defaultValue);
    return defaultValue;
  }

  static std::string TryGetValue(const Json& dictionary, std::string_view key,
                                 const char* defaultValue) {
    return TryGetValue<std::string>(dictionary, key, defaultValue);
  }

 private:
  // Each leaves `value` alone and returns false when the stored value does not convert.
  static bool Convert(const Json& stored, bool& value);
  static bool Convert(const Json& stored, int& value);
  static bool Convert(const Json& stored, std::int64_t& value);
  static bool Convert(const Json& stored, float& value);
  static bool Convert(const Json& stored, double& value);
  static bool Convert(const Json& stored, std::string& value);
  static bool Convert(const Json& stored, std::optional<std::string>& value);
  static bool Convert(const Json& stored, DateTime& value);
  static bool Convert(const Json& stored, TimeSpan& value);
  static bool Convert(const Json& stored, Json& value);

  template <class T>
    requires std::is_enum_v<T>
  static bool Convert(const Json& stored, T& value) {
    if (!stored.IsString()) return false;
    const std::optional<int> number = EnumNumber(stored);
    const std::optional<T> member =
        number ? static_cast<T>(*number) : ParseEnum<T>(EnumMemberName(stored));
    value = member.value_or(value);
    return member.has_value();
  }

  /// An empty array has no element type, so it is no list of `T`.
  template <class T>
  static bool Convert(const Json& stored, std::vector<T>& value) {
    if (!stored.IsNull() && !(stored.IsArray() && stored.Size() > 0)) return false;
    std::vector<T> list;
    for (const Json& item : stored.Items()) {
      T element{};
      if (!Convert(item, element)) return false;
      list.push_back(std::move(element));
    }
    value = std::move(list);
    return true;
  }

  static std::optional<int> EnumNumber(const Json& stored);
  static std::string EnumMemberName(const Json& stored);
};

}  // namespace quillmoor
