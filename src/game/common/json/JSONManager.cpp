/*
 * Turns JSON text into objects, arrays or typed values and back, with two ways of handling errors.
 * JSONManager does its parsing and dumping inside Attempt, which logs a JSON error and raises
 * ErrorEvent while the caller's result stays empty. The veltrin functions neither log nor raise
 * the event: parse throws its own exception and serialize returns no value.
 */
#include "game/common/json/JSONManager.h"

#include <iterator>

#include "engine/loop/FrameLoop.h"
#include "game/common/logging/TBLogger.h"

namespace quillmoor {

namespace {

// The event is static, so its listeners would stay subscribed until something clears them.
const FrameSystem kForgetListeners(Phase::Shutdown, "json errors",
                                   [] { JSONManager::ErrorEvent.Clear(); });

}  // namespace

Json JSONManager::getDictionaryForJson(std::string_view json) {
  return Read(json, Json::Kind::Object, "Error getting Dictionary for JSON string. ");
}

Json JSONManager::getDictionaryForJson(std::istream& reader) {
  return Read(ReadAll(reader), Json::Kind::Object, "Error getting Dictionary for JSON document. ");
}

Json JSONManager::getListForJson(std::string_view json) {
  return Read(json, Json::Kind::Array, "Error getting List for JSON string. ");
}

Json JSONManager::getListForJson(std::istream& reader) {
  return Read(ReadAll(reader), Json::Kind::Array, "Error getting List for JSON document. ");
}

std::string JSONManager::serializeToJson(const Json& data, bool usePrintableFormatting) {
  std::string text;
  Attempt("Error serializing data to JSON. ",
          [&] { text = data.Dump(usePrintableFormatting ? 4 : 0); });
  return text;
}

Json JSONManager::Vector2Exporter(Vec2 value) {
  return Json::Object({{"x", FloatExporter(value.x)}, {"y", FloatExporter(value.y)}});
}

Json JSONManager::Vector3Exporter(Vec3 value) {
  return Vector2Exporter(Vec2(value)).Set("z", FloatExporter(value.z));
}

// The exporters build on each other: x and y come from the first, z is added by the second and w
// here.
Json JSONManager::QuaternionExporter(Quat value) {
  return Vector3Exporter({value.x, value.y, value.z}).Set("w", FloatExporter(value.w));
}

std::string JSONManager::ReadAll(std::istream& reader) {
  return {std::istreambuf_iterator<char>(reader), {}};
}

void JSONManager::Attempt(const char* message, const Action<>& work) {
  // Only a JsonError is handled; another exception reaches the caller with no log entry and no
  // event.
  try {
    work();
  } catch (const JsonError& error) {
    TBLogger::LogFatal("JSONManager", std::string(message) + error.what());
    ErrorEvent();
  }
}

Json JSONManager::Read(std::string_view json, Json::Kind kind, const char* message) {
  Json value;
  Attempt(message, [&] {
    const Json parsed = Json::Parse(json);
    // The kind is checked before the result is assigned, so "[1]" read as an object is reported
    // like a syntax error and gives null.
    if (parsed.GetKind() != kind) throw JsonError("The text holds another kind of value");
    value = parsed;
  });
  return value;
}

engine::Json veltrin::Json::parse(std::string_view jsonInput) {
  try {
    // The qualified name is needed because plain Json means this struct here.
    return engine::Json::Parse(jsonInput);
  } catch (const JsonError&) {
    std::throw_with_nested(JsonParseException("Internal JSON parse error:"));
  }
}

std::optional<std::string> veltrin::Json::serialize(const engine::Json& input) {
  try {
    return input.Dump();
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace quillmoor
