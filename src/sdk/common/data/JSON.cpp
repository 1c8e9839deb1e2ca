#include "sdk/common/data/JSON.h"

#include <cmath>
#include <istream>
#include <iterator>
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "sdk/common/data/Kind.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::data {

namespace {

const Logger& Log = LoggerManager::GetLogger("kq.data.JSON");

bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80);
}

/// The text up to the end of its first value.
std::string_view FirstValue(std::string_view text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(engine::strings::kWhiteSpace)));
  if (text.empty()) throw FormatException("Unexpected EOS");
  if (text.find_first_of("{[\"") != 0) return text.substr(0, text.find_first_of(" \t\r\n,]}"));

  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    if (inString) {
      if (c == '\\') ++i;
      continue;
    }
    if (c == '/')
      throw FormatException("TokenType: Comment, ValueType: String, Value: '" +
                            std::string(text.substr(i)) + "'");
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    if (depth == 0) return text.substr(0, i + 1);
  }
  throw FormatException("Unexpected EOS");
}

Value ToValue(const engine::Json& json) {
  if (json.IsObject()) {
    const auto dictionary = std::make_shared<Dictionary>();
    for (const auto& [key, member] : json.Members()) (*dictionary)[key] = ToValue(member);
    return dictionary;
  }
  if (json.IsArray()) {
    const auto list = std::make_shared<List>();
    for (const engine::Json& item : json.Items()) list->push_back(ToValue(item));
    return list;
  }
  if (json.IsBool()) return json.AsBool();
  if (json.IsInt()) return json.AsInt64();
  if (json.IsFloat()) return json.AsDouble();
  return json.IsString() ? Value(json.AsString()) : Value();
}

/// Writes the text itself, since a tree holds numbers that the engine's JSON values cannot.
struct Writer {
  void Write(const Value& value, int depth) {
    if (depth > engine::Json::kMaxDepth) throw DataError("The tree is nested too deeply");
    if (const DictionaryPtr dictionary = value.AsDictionary())
      return WriteObject(*dictionary, depth);
    if (const ListPtr list = value.AsList()) return WriteArray(*list, depth);
    text += Scalar(value);
  }

  void WriteObject(const Dictionary& dictionary, int depth) {
    std::vector<std::string> keys = dictionary.Keys();
    if (sorted) std::ranges::sort(keys);
    text += '{';
    for (const std::string& key : keys) {
      if (&key != &keys.front()) text += ',';
      BreakLine(depth + 1);
      text += engine::Json(key).Dump() + (indent ? ": " : ":");
      Write(dictionary.at(key), depth + 1);
    }
    if (!keys.empty()) BreakLine(depth);
    text += '}';
  }

  void WriteArray(const List& list, int depth) {
    text += '[';
    for (const Value& item : list) {
      if (&item != &list.front()) text += ',';
      BreakLine(depth + 1);
      Write(item, depth + 1);
    }
    if (!list.empty()) BreakLine(depth);
    text += ']';
  }

  void BreakLine(int depth) {
    if (indent) text += '\n' + std::string(2 * depth, ' ');
  }

  static std::string Scalar(const Value& value) {
    if (const auto* flag = value.If<bool>()) return engine::Json(*flag).Dump();
    if (const auto* real = value.If<float>()) return engine::Json(*real).Dump();
    if (const auto* real = value.If<double>()) return engine::Json(*real).Dump();
    if (const auto* string = value.If<std::string>()) return engine::Json(*string).Dump();
    if (KindOf(value) != Kind::Invalid) return value.ToString();
    const std::string type = value.TypeName();
    Log.Info("Stringify(): Unsupported type " + type.substr(type.rfind('.') + 1) + ", ignoring");
    return engine::Json("???" + type + "???").Dump();
  }

  bool indent;
  bool sorted;
  std::string text;
};

std::string Written(const Value& value, Writer writer) {
  writer.Write(value, 0);
  return writer.text;
}

}  // namespace

Value JSON::Parse(std::string_view json) {
  try {
    return ToValue(engine::Json::Parse(FirstValue(json)));
  } catch (const std::exception& error) {
    throw std::invalid_argument(std::string("Invalid JSON: ") + error.what() + ", json: '" +
                                std::string(json) + "'");
  }
}

Value JSON::Parse(std::istream& reader) {
  const std::string text(std::istreambuf_iterator<char>(reader), {});
  return ToValue(engine::Json::Parse(FirstValue(text)));
}

std::string JSON::ToStrict(std::string_view json) {
  std::string strict;
  size_t wordLength = 0;
  for (const char c : engine::strings::Replace(json, "::", "<colon>")) {
    if (c == ':' && wordLength > 0) strict.insert(strict.size() - wordLength, 1, '"') += '"';
    wordLength = IsWordCharacter(c) ? wordLength + 1 : 0;
    strict += c == '\'' ? '"' : c;
  }
  return engine::strings::Replace(strict, "<colon>", ":");
}

std::string JSON::Stringify(const Value& value, bool indent) {
  return Written(value, {.indent = indent, .sorted = false});
}

std::string JSON::StringifyWithOrder(const Value& value, bool indent) {
  return Written(value, {.indent = indent, .sorted = true});
}

}  // namespace sdk::data
