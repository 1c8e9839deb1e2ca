#pragma once

#include <map>

#include "engine/json/Json.h"

namespace local {

/// The published schema of every record that has an id.
std::map<int, std::string_view> AnalyticsSchemaTexts();

/// Reads analytics records by their schema texts. It shares no code with the SDK's encoder.
class EventDecoder {
 public:
  /// Fields by name; symbols by name, fixed values in hexadecimal, bytes as they are. Throws
  /// `JsonError` for an unknown id and for bytes that are too few, too many or not of that schema.
  static engine::Json Decode(int schemaId, std::string_view bytes);
  static const engine::Json& SchemaOf(int schemaId);

 private:
  explicit EventDecoder(std::string_view bytes) : _rest(bytes) {}

  void Learn(const engine::Json& type);
  engine::Json Read(const engine::Json& type);
  engine::Json ReadPrimitive(const std::string& name);
  engine::Json ReadCollection(const engine::Json& type);
  int64_t ReadLong();
  std::string_view Take(int64_t count);

  std::string_view _rest;
  std::map<std::string, engine::Json> _named;
};

}  // namespace local
