#pragma once

#include <istream>

#include "engine/reflect/Codec.h"
#include "game/Game.h"

namespace quillmoor {

/// JSON text to data and back. A JSON error is logged as fatal, raises `ErrorEvent` and gives the
/// empty result.
class JSONManager {
 public:
  static inline Event<> ErrorEvent;

  /// An object, or null.
  static Json getDictionaryForJson(std::string_view json);
  static Json getDictionaryForJson(std::istream& reader);
  /// An array, or null.
  static Json getListForJson(std::string_view json);
  static Json getListForJson(std::istream& reader);

  template <class T>
  static T getTemplatedTypeForJson(std::string_view json) {
    return ReadTyped<T>(json, "Error getting templated object for JSON string. ");
  }
  template <class T>
  static T getTemplatedTypeForJson(std::istream& reader) {
    return ReadTyped<T>(ReadAll(reader), "Error getting templated object for JSON document. ");
  }

  static std::string serializeToJson(const Json& data, bool usePrintableFormatting = false);

  // Vectors and rotations are objects of "x", "y", "z" and "w", and floats are widened. The
  // importers throw for a missing member.
  static Json FloatExporter(float value) { return static_cast<double>(value); }
  static Json Vector2Exporter(Vec2 value);
  static Json Vector3Exporter(Vec3 value);
  static Json QuaternionExporter(Quat value);
  static float FloatImporter(const Json& json) { return json.AsFloat(); }
  static Vec2 Vector2Importer(const Json& json) {
    return {json["x"].AsFloat(), json["y"].AsFloat()};
  }
  static Vec3 Vector3Importer(const Json& json) {
    return {Vector2Importer(json), json["z"].AsFloat()};
  }
  static Quat QuaternionImporter(const Json& json) {
    return {json["w"].AsFloat(), Vector3Importer(json)};
  }

 private:
  static std::string ReadAll(std::istream& reader);
  /// Runs `work`, reporting a JSON error after `message`.
  static void Attempt(const char* message, const Action<>& work);
  static Json Read(std::string_view json, Json::Kind kind, const char* message);

  template <class T>
  static T ReadTyped(std::string_view json, const char* message) {
    T value{};
    Attempt(message, [&] { value = FromJson<T>(Json::Parse(json)); });
    return value;
  }
};

namespace veltrin {

/// A text that is not JSON; the reader's own error is nested in it.
class JsonParseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The core library's one-call conversions.
struct Json {
  static engine::Json parse(std::string_view jsonInput);
  /// Compact text; none when it cannot be written.
  static std::optional<std::string> serialize(const engine::Json& input);
};

}  // namespace veltrin

}  // namespace quillmoor
