#include "game/common/json/TypedReads.h"

#include <utility>

#include "engine/text/Strings.h"

namespace quillmoor {

namespace {

template <class T, class Parsed>
bool Assign(const std::optional<Parsed>& parsed, T& value) {
  if (parsed) value = T(*parsed);
  return parsed.has_value();
}

bool IsInt32(const Json& stored) { return stored.IsInt() && std::in_range<int>(stored.AsInt64()); }

}  // namespace

bool TypedReads::Convert(const Json& stored, bool& value) {
  if (stored.IsBool()) value = stored.AsBool();
  return stored.IsBool();
}

bool TypedReads::Convert(const Json& stored, int& value) {
  if (IsInt32(stored)) value = stored.AsInt();
  return IsInt32(stored);
}

bool TypedReads::Convert(const Json& stored, std::int64_t& value) {
  // Nothing is widened: a number that fits in 32 bits is a 32-bit integer.
  if (!stored.IsInt() || IsInt32(stored)) return false;
  value = stored.AsInt64();
  return true;
}

bool TypedReads::Convert(const Json& stored, float& value) {
  return Assign(strings::TryParseFloat(stored.ToString()), value);
}

bool TypedReads::Convert(const Json& stored, double& value) {
  if (stored.IsFloat()) value = stored.AsDouble();
  return stored.IsFloat();
}

bool TypedReads::Convert(const Json& stored, std::string& value) {
  if (!stored.IsString() && !stored.IsNull()) return false;
  value = stored.StringOr();
  return true;
}

bool TypedReads::Convert(const Json& stored, std::optional<std::string>& value) {
  if (!stored.IsString() && !stored.IsNull()) return false;
  value = stored.IsNull() ? std::nullopt : std::optional(stored.AsString());
  return true;
}

bool TypedReads::Convert(const Json& stored, DateTime& value) {
  if (!stored.IsString()) return false;
  const auto parsed = DateTime::TryParse(stored.AsString(), DateTimeStyle::RoundTrip);
  if (!parsed) return false;
  // A text without a zone names no instant to convert: taking it as local time would move it by
  // the device's offset and write it back with a zone. It stays as it was written, and so does the
  // earliest date, which means "never" in every time zone.
  value = parsed->Kind() == DateTimeKind::Unspecified ? *parsed : parsed->ToUniversalTime();
  return true;
}

bool TypedReads::Convert(const Json& stored, TimeSpan& value) {
  return Assign(strings::TryParseInt64(stored.ToString()), value);
}

bool TypedReads::Convert(const Json& stored, Json& value) {
  if (!stored.IsObject() && !stored.IsNull()) return false;
  value = stored;
  return true;
}

std::optional<int> TypedReads::EnumNumber(const Json& stored) {
  return strings::TryParseInt(stored.AsString());
}

std::string TypedReads::EnumMemberName(const Json& stored) {
  return strings::Trim(stored.AsString());
}

}  // namespace quillmoor
