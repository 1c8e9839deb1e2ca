#pragma once

#include "sdk/common/json/JsonTable.h"

namespace sdk {

enum class AdvancedFormatting { None, Indented, Deterministic };

std::string FormatJson(const Json& json, AdvancedFormatting formatting);
/// Parses UTF-8 text; a blank text is null.
Json ParseJsonText(std::string_view text);

template <class T>
std::string ToJson(const T& value, AdvancedFormatting formatting = AdvancedFormatting::None,
                   const JsonSerializerSettings& settings = {}) {
  return FormatJson(ToJsonTree(value, settings), formatting);
}

/// A blank text, or null, gives a default `T`.
template <class T>
T FromJson(std::string_view text, const JsonSerializerSettings& settings = {}) {
  const Json json = ParseJsonText(text);
  return json.IsNull() ? T{} : FromJsonTree<T>(json, settings);
}

/// Every member in readable form, ignored ones included: the text form of settings objects.
template <class T>
std::string ToFullJsonString(const T& value) {
  return sdk::ToJson(value, AdvancedFormatting::Indented,
                     {.allConverters = true, .writeIgnored = true});
}

/// Writes a tree with its members sorted, and digests it, so that equal trees give equal results.
class DeterministicJsonSerializer {
 public:
  enum class ThingToDo { HashOnly, SerializeOnly, Both };

  explicit DeterministicJsonSerializer(const Json& json, ThingToDo toDo = ThingToDo::SerializeOnly);

  /// The text, or the digest when only that was asked for.
  std::string ToString() const;
  /// Upper-case hexadecimal. Floats and the integer 0 do not count towards it.
  std::string Md5() const;

 private:
  void Serialize(const Json& json);
  void SerializeObject(const Json& object);
  void SerializeInteger(int64_t value);
  void Write(std::string_view text);

  ThingToDo _toDo;
  std::string _text;
  std::string _digested;
};

}  // namespace sdk
