#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>
#include "engine/json/Json.h"
#include "engine/reflect/Codec.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTime.h"

namespace sdk {

using engine::Json;

struct JsonSerializerSettings {
  /// Null members are left out when writing, and skipped when reading.
  bool ignoreNulls = false;
  /// Enumerations are written by name, and dates and durations as whole milliseconds.
  bool allConverters = false;
  /// Members marked as ignored are written too.
  bool writeIgnored = false;
};

/// How a type is written as JSON and read back over an existing value. Reading throws when the
/// JSON does not fit. A record takes part by listing its members in `void
/// DescribeJson(JsonTable&)`; any other type is left to the engine's reflection.
template <class T>
struct JsonCodec {
  static Json Write(const T& value, const JsonSerializerSettings&) {
    return engine::CodecOf<T>().Write(&value);
  }
  static void Read(const Json& json, T& value, const JsonSerializerSettings&) {
    engine::ReadContext outsideData;
    engine::CodecOf<T>().Read(&value, json, outsideData);
  }
};

template <class T>
Json ToJsonTree(const T& value, const JsonSerializerSettings& settings = {}) {
  return JsonCodec<T>::Write(value, settings);
}

/// Fills `target`: objects are merged member by member, everything else is replaced.
template <class T>
void Populate(const Json& json, T& target, const JsonSerializerSettings& settings = {}) {
  JsonCodec<T>::Read(json, target, settings);
}

template <class T>
T FromJsonTree(const Json& json, const JsonSerializerSettings& settings = {}) {
  T value{};
  Populate(json, value, settings);
  return value;
}

/// A record's members, visited either to write them into an object or to read them from one.
class JsonTable {
 public:
  enum class Mode { Write, Read };

  JsonTable(Mode mode, Json object, const JsonSerializerSettings& settings);

  template <class T>
  JsonTable& Member(std::string_view name, T& field) {
    if (_mode == Mode::Write) return Put(name, ToJsonTree(field, _settings));
    if (const Json* json = Find(name)) Populate(*json, field, _settings);
    return *this;
  }

  /// A member in the form of a converter; see JsonConverters.h.
  template <class T, class Converter>
  JsonTable& Member(std::string_view name, T& field, const Converter& converter) {
    if (_mode == Mode::Write) return Put(name, converter.WriteJson(field));
    if (const Json* json = Find(name)) converter.ReadJson(*json, field);
    return *this;
  }
  template <class T, class Converter>
  JsonTable& Member(std::string_view name, std::optional<T>& field, const Converter& converter) {
    if (_mode == Mode::Write) return Put(name, field ? converter.WriteJson(*field) : Json());
    const Json* json = Find(name);
    if (json && json->IsNull()) field.reset();
    if (json && !json->IsNull()) converter.ReadJson(*json, field.emplace());
    return *this;
  }

  /// Members stored under the names of their fields, in this order; see `SDK_JSON_MEMBERS`.
  template <class... T>
  JsonTable& Members(std::string_view names, T&... fields) {
    (Member(TakeName(names), fields), ...);
    return *this;
  }

  /// A member that is left out while it has no value.
  template <class T>
  JsonTable& OmitNull(std::string_view name, std::optional<T>& field) {
    return _mode == Mode::Write && !field ? *this : Member(name, field);
  }
  /// A member that only a full dump shows.
  template <class T>
  JsonTable& Ignored(std::string_view name, T& field) {
    return _mode == Mode::Write && _settings.writeIgnored ? Member(name, field) : *this;
  }

  bool IsReading() const { return _mode == Mode::Read; }
  const Json& Object() const { return _object; }

 private:
  JsonTable& Put(std::string_view name, Json value);
  /// Takes the first name off a list of names parted by commas.
  static std::string_view TakeName(std::string_view& names);
  /// Prefers the exact name, then one that differs only in case.
  const Json* Find(std::string_view name) const;

  Mode _mode;
  Json _object;
  JsonSerializerSettings _settings;
};

/// Describes members stored under their own names: `SDK_JSON_MEMBERS(table, productId, orderId);`
/// is `table.Member("productId", productId).Member("orderId", orderId);`.
#define SDK_JSON_MEMBERS(table, ...) (table).Members(#__VA_ARGS__, __VA_ARGS__)

template <class T>
concept JsonRecord = requires(T& record, JsonTable& table) { record.DescribeJson(table); };

template <JsonRecord T>
struct JsonCodec<T> {
  static Json Write(const T& record, const JsonSerializerSettings& settings) {
    JsonTable table(JsonTable::Mode::Write, Json::Object(), settings);
    const_cast<T&>(record).DescribeJson(table);  // Writing changes nothing.
    return table.Object();
  }
  static void Read(const Json& json, T& record, const JsonSerializerSettings& settings) {
    JsonTable table(JsonTable::Mode::Read, json, settings);
    record.DescribeJson(table);
  }
};

namespace detail {

// Numbers and texts stand in for each other, as they do in documents written by hand.
int64_t ReadInteger(const Json& json, int64_t min, uint64_t max);
double ReadReal(const Json& json);
std::string ReadText(const Json& json);
int ReadEnum(const Json& json, const engine::EnumInfo& names);

}  // namespace detail

template <class T>
  requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>
struct JsonCodec<T> {
  static Json Write(const T& value, const JsonSerializerSettings&) { return value; }
  static void Read(const Json& json, T& value, const JsonSerializerSettings&) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::same_as<T, bool>) {
      value = json.AsBool();
    } else if constexpr (std::integral<T>) {
      value = static_cast<T>(detail::ReadInteger(json, Limits::min(), Limits::max()));
    } else if constexpr (std::floating_point<T>) {
      value = static_cast<T>(detail::ReadReal(json));
    } else if constexpr (std::same_as<T, std::string>) {
      value = detail::ReadText(json);
    } else {
      value = json;
    }
  }
};

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E>
struct JsonCodec<E> {
  static Json Write(E value, const JsonSerializerSettings& settings) {
    if (settings.allConverters) return engine::EnumName(value);
    return static_cast<int>(value);
  }
  static void Read(const Json& json, E& value, const JsonSerializerSettings&) {
    value = static_cast<E>(detail::ReadEnum(json, engine::EnumInfoOf<E>()));
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& value, const JsonSerializerSettings& settings) {
    return value ? ToJsonTree(*value, settings) : Json();
  }
  static void Read(const Json& json, std::optional<T>& value,
                   const JsonSerializerSettings& settings) {
    if (json.IsNull()) return value.reset();
    Populate(json, value ? *value : value.emplace(), settings);
  }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static Json Write(const std::shared_ptr<T>& value, const JsonSerializerSettings& settings) {
    return value ? ToJsonTree(*value, settings) : Json();
  }
  static void Read(const Json& json, std::shared_ptr<T>& value,
                   const JsonSerializerSettings& settings) {
    if (json.IsNull()) return value.reset();
    if (!value) value = std::make_shared<T>();
    Populate(json, *value, settings);
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& items, const JsonSerializerSettings& settings) {
    Json array = Json::Array();
    for (const T& item : items) array.Push(ToJsonTree(item, settings));
    return array;
  }
  static void Read(const Json& json, std::vector<T>& items,
                   const JsonSerializerSettings& settings) {
    items.clear();
    for (const Json& item : json.Items()) items.push_back(FromJsonTree<T>(item, settings));
  }
};

/// Maps whose keys are texts or named enumerations.
template <class Map>
  requires requires(Map& map, typename Map::key_type key, typename Map::mapped_type value) {
    map[key] = value;
  }
struct JsonCodec<Map> {
  using Key = typename Map::key_type;

  static Json Write(const Map& map, const JsonSerializerSettings& settings) {
    Json object = Json::Object();
    for (const auto& [key, value] : map) {
      object.Set(ToJsonTree(key, {.allConverters = true}).ToString(), ToJsonTree(value, settings));
    }
    return object;
  }
  static void Read(const Json& json, Map& map, const JsonSerializerSettings& settings) {
    for (const auto& [key, value] : json.Members()) {
      if (value.IsNull() && settings.ignoreNulls) continue;
      Populate(value, map[FromJsonTree<Key>(key)], settings);
    }
  }
};

template <>
struct JsonCodec<engine::Culture> {
  static Json Write(const engine::Culture& culture, const JsonSerializerSettings&);
  static void Read(const Json& json, engine::Culture& culture, const JsonSerializerSettings&);
};

template <>
struct JsonCodec<engine::DateTime> {
  static Json Write(engine::DateTime time, const JsonSerializerSettings& settings);
  static void Read(const Json& json, engine::DateTime& time, const JsonSerializerSettings&);
};

template <>
struct JsonCodec<engine::TimeSpan> {
  static Json Write(engine::TimeSpan span, const JsonSerializerSettings& settings);
  static void Read(const Json& json, engine::TimeSpan& span, const JsonSerializerSettings&);
};

/// The culture of that name; an unknown name throws.
engine::Culture CultureNamed(std::string_view name);

}  // namespace sdk
