/*
 * Carries out the two directions of a record's description: writing passes members to Put, reading
 * looks them up with Find and leaves a field untouched when nothing is found. The readers below it
 * accept several JSON forms for one type, choosing by the kind of the value and not by the
 * settings.
 */
#include "sdk/common/json/JsonTable.h"

#include "engine/text/Strings.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

JsonTable::JsonTable(Mode mode, Json object, const JsonSerializerSettings& settings)
    : _mode(mode), _object(std::move(object)), _settings(settings) {
  // Null is let through along with objects; an array or a lone value throws before a member is
  // visited.
  if (!_object.IsObject() && !_object.IsNull()) {
    throw engine::JsonError("Expected an object but found " + _object.Dump());
  }
}

JsonTable& JsonTable::Put(std::string_view name, Json value) {
  if (!value.IsNull() || !_settings.ignoreNulls) _object.Set(name, std::move(value));
  return *this;
}

std::string_view JsonTable::TakeName(std::string_view& names) {
  // Without a comma, find gives npos, which is cut down to the length so that the last name takes
  // the whole rest.
  const size_t comma = std::min(names.find(','), names.size());
  std::string_view name = names.substr(0, comma);
  // Skips the comma too, but never past the end, which remove_prefix does not allow. From
  // "productId, orderId" the first call leaves " orderId", and the second trims the blank and
  // leaves nothing.
  names.remove_prefix(std::min(comma + 1, names.size()));
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

const Json* JsonTable::Find(std::string_view name) const {
  const Json* found = _object.Find(name);
  for (const auto& [key, value] : _object.Members()) {
    // An exact match found above is kept; otherwise the first member that matches without regard
    // to case wins.
    if (!found && engine::strings::EqualsIgnoreCase(key, name)) found = &value;
  }
  // Reporting an ignored null as absent makes the caller keep the field's present value instead of
  // clearing it.
  return found && found->IsNull() && _settings.ignoreNulls ? nullptr : found;
}

int64_t detail::ReadInteger(const Json& json, int64_t min, uint64_t max) {
  const int64_t value =
      json.IsString() ? engine::strings::ParseInt64(json.AsString()) : json.AsInt64();
  // The top half of the unsigned 64-bit range is written as its signed bit pattern.
  if (max == std::numeric_limits<uint64_t>::max()) return value;
  if (value < min || value > static_cast<int64_t>(max)) {
    throw engine::JsonError(json.Dump() + " is out of range");
  }
  return value;
}

double detail::ReadReal(const Json& json) {
  return json.IsString() ? engine::strings::ParseDouble(json.AsString()) : json.AsDouble();
}

std::string detail::ReadText(const Json& json) {
  // Lone values, null included, are turned into text, so the number 5 is read as "5".
  return json.IsArray() || json.IsObject() ? json.AsString() : json.ToString();
}

int detail::ReadEnum(const Json& json, const engine::EnumInfo& names) {
  // Numbers are taken as they are, without a lookup among the names. A text is tried as a name
  // first and then as a number, so "2" gives 2 unless a member matches it.
  if (!json.IsString()) return json.AsInt();
  if (const auto value = names.ValueOf(json.AsString(), true)) return static_cast<int>(*value);
  if (const auto number = engine::strings::TryParseInt(json.AsString())) return *number;
  throw engine::JsonError("Requested value " + json.Dump() + " was not found");
}

engine::Culture CultureNamed(std::string_view name) {
  const engine::Culture& culture = engine::Culture::Get(name);
  // A nameless culture is a valid answer to an empty name; for any other name it is taken to mean
  // that the culture is unknown.
  if (culture.name.empty() && !name.empty()) {
    throw std::invalid_argument("Culture '" + std::string(name) + "' is not supported");
  }
  return culture;
}

Json JsonCodec<engine::Culture>::Write(const engine::Culture& culture,
                                       const JsonSerializerSettings&) {
  return culture.name;
}

void JsonCodec<engine::Culture>::Read(const Json& json, engine::Culture& culture,
                                      const JsonSerializerSettings&) {
  culture = CultureNamed(json.AsString());
}

Json JsonCodec<engine::DateTime>::Write(engine::DateTime time,
                                        const JsonSerializerSettings& settings) {
  return settings.allConverters ? Json(EpochMillis(time)) : Json(time.ToString("O"));
}

void JsonCodec<engine::DateTime>::Read(const Json& json, engine::DateTime& time,
                                       const JsonSerializerSettings&) {
  // The kind of the JSON value selects the form, so both forms that Write can produce are read
  // without knowing which settings wrote them.
  time = json.IsString()
             ? engine::DateTime::Parse(json.AsString(), engine::DateTimeStyle::RoundTrip)
             : engine::DateTime::FromUnixMilliseconds(json.AsInt64());
}

Json JsonCodec<engine::TimeSpan>::Write(engine::TimeSpan span,
                                        const JsonSerializerSettings& settings) {
  return settings.allConverters ? Json(WholeMillis(span)) : Json(span.ToString());
}

void JsonCodec<engine::TimeSpan>::Read(const Json& json, engine::TimeSpan& span,
                                       const JsonSerializerSettings&) {
  span = json.IsString() ? engine::TimeSpan::Parse(json.AsString())
                         : engine::TimeSpan::FromMilliseconds(static_cast<double>(json.AsInt64()));
}

}  // namespace sdk
