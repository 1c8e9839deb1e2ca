/*
 * Turns JSON trees into text and text into trees. The deterministic form is built entirely in the
 * serializer's constructor, which walks the tree once and fills two buffers: the readable text and
 * the bytes to digest. Both are filled whatever was asked for; the requested mode decides what may
 * be taken out afterwards.
 */
#include "sdk/common/json/JsonExtensions.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "sdk/common/extensions/ByteExtensions.h"

namespace sdk {

std::string FormatJson(const Json& json, AdvancedFormatting formatting) {
  if (formatting != AdvancedFormatting::Deterministic) {
    return json.Dump(formatting == AdvancedFormatting::Indented ? 2 : 0);
  }
  if (!json.IsObject()) throw engine::JsonError("Only an object has a deterministic form");
  return DeterministicJsonSerializer(json).ToString();
}

Json ParseJsonText(std::string_view text) {
  // The byte order mark goes first, so that a text holding nothing else counts as blank and gives
  // null.
  text = engine::utf8::WithoutBom(text);
  return engine::strings::IsBlank(text) ? Json() : Json::Parse(text);
}

DeterministicJsonSerializer::DeterministicJsonSerializer(const Json& json, ThingToDo toDo)
    : _toDo(toDo) {
  Serialize(json);
}

std::string DeterministicJsonSerializer::ToString() const {
  return _toDo == ThingToDo::HashOnly ? Md5() : _text;
}

std::string DeterministicJsonSerializer::Md5() const {
  if (_toDo == ThingToDo::SerializeOnly) throw std::logic_error("No digest was asked for");
  return ToMd5(_digested);
}

void DeterministicJsonSerializer::Serialize(const Json& json) {
  if (json.IsObject()) {
    SerializeObject(json);
  } else if (json.IsArray()) {
    Write("[");
    for (const Json& item : json.Items()) {
      // Compares addresses, not values, so that equal items such as those in [1,1] still get their
      // comma.
      if (&item != &json.Items().front()) Write(",");
      Serialize(item);
    }
    Write("]");
  } else if (json.IsInt()) {
    SerializeInteger(json.AsInt64());
  } else if (json.IsFloat()) {
    _text += engine::FormatValue(json.AsFloat());
  } else {
    Write(json.Dump());
  }
}

void DeterministicJsonSerializer::SerializeObject(const Json& object) {
  std::vector<std::string> names = object.Members().Keys();
  std::ranges::sort(names);
  Write("{");
  for (const std::string& name : names) {
    if (name != names.front()) Write(",");
    // Dumping the name as a JSON string adds its quotes and escapes.
    Write(Json(name).Dump() + ":");
    Serialize(object.Get(name));
  }
  Write("}");
}

void DeterministicJsonSerializer::SerializeInteger(int64_t value) {
  _text += std::to_string(value);
  // Little-endian two's complement, in the fewest bytes that keep the sign.
  for (bool more = value != 0; more; value >>= 8) {
    _digested += static_cast<char>(value);
    more = value != static_cast<int8_t>(value);
  }
}

void DeterministicJsonSerializer::Write(std::string_view text) {
  _text += text;
  _digested += text;
}

}  // namespace sdk
