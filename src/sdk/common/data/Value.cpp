#include "sdk/common/data/Value.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace sdk::data {

namespace {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, char>;

/// Wide enough to hold every 64-bit integer exactly.
using Wide = long double;

template <class Target>
std::optional<Wide> Parse(const std::string& source) {
  if constexpr (std::same_as<Target, bool>) return engine::strings::TryParseBool(source);
  if constexpr (std::floating_point<Target>) return engine::strings::TryParseDouble(source);
  const std::string text = engine::strings::Trim(source);
  std::conditional_t<std::is_signed_v<Target>, int64_t, uint64_t> number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<Wide> Widen(const Value& value) {
  return std::visit(
      []<class T>(const T& stored) -> std::optional<Wide> {
        if constexpr (Number<T>) return stored;
        if constexpr (std::same_as<T, Decimal>) return Parse<double>(stored.digits);
        return std::nullopt;
      },
      value.Stored());
}

template <class Target>
std::optional<Value> ToNumber(const Value& value) {
  const auto* text = value.If<std::string>();
  std::optional<Wide> number = text ? Parse<Target>(*text) : Widen(value);
  if (!number) return std::nullopt;
  if constexpr (!std::same_as<Target, bool>) {
    using Limits = std::numeric_limits<Target>;
    if constexpr (std::integral<Target>) number = std::nearbyint(*number);
    const bool fits = *number >= Limits::lowest() && *number <= Limits::max();
    if (!fits && (std::integral<Target> || std::isfinite(*number))) return std::nullopt;
  }
  return static_cast<Target>(*number);
}

std::optional<Value> ToDecimal(const Value& value) {
  const std::optional<Value> real = ToNumber<double>(value);
  if (!real || !std::isfinite(*real->If<double>())) return std::nullopt;
  return Decimal{engine::strings::Trim((value.If<bool>() ? *real : value).ToString())};
}

std::string JoinPaths(const std::string& outer, const std::string& inner) {
  return inner.empty() || inner.starts_with('[') ? outer + inner : outer + "." + inner;
}

}  // namespace

Value::Value(DictionaryPtr dictionary) {
  if (dictionary) _storage = std::move(dictionary);
}

Value::Value(ListPtr list) {
  if (list) _storage = std::move(list);
}

DictionaryPtr Value::AsDictionary() const {
  return If<DictionaryPtr>() ? *If<DictionaryPtr>() : nullptr;
}

ListPtr Value::AsList() const { return If<ListPtr>() ? *If<ListPtr>() : nullptr; }

std::string Value::TypeName() const {
  static constexpr const char* kNames[] = {
      "null",  "Boolean", "Char",   "SByte",  "Byte",    "Int16",  "UInt16",     "Int32", "UInt32",
      "Int64", "UInt64",  "Single", "Double", "Decimal", "String", "Dictionary", "List"};
  if (const auto* foreign = If<Foreign>()) return foreign->typeName;
  if (const auto* error = If<Error>()) return error->TypeName();
  return kNames[_storage.index()];
}

std::string Value::ToString() const {
  return std::visit(
      [this]<class T>(const T& stored) -> std::string {
        if constexpr (std::same_as<T, uint64_t>) {
          return std::to_string(stored);
        } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
          return engine::FormatValue(stored);
        } else if constexpr (std::same_as<T, Decimal>) {
          return stored.digits;
        } else {
          return TypeName();
        }
      },
      _storage);
}

std::optional<Value> Value::ConvertLike(const Value& prototype) const {
  if (_storage.index() == prototype._storage.index()) return *this;
  return std::visit(
      [this]<class Target>(const Target&) -> std::optional<Value> {
        if constexpr (Number<Target>) return ToNumber<Target>(*this);
        if constexpr (std::same_as<Target, Decimal>) return ToDecimal(*this);
        if (std::same_as<Target, std::string> && (Widen(*this) || If<char>())) return ToString();
        return std::nullopt;
      },
      prototype._storage);
}

DataError::DataError(const std::string& message, std::optional<std::string> path, Error inner)
    : APIError(path ? fmt::format("{} at path {}", message, *path) : message, std::move(inner)),
      _originalMessage(message),
      _path(std::move(path)) {}

DataError DataError::Within(const Error& cause, const std::string& path) {
  if (const auto* inner = cause.As<DataError>()) {
    return DataError(inner->OriginalMessage(), JoinPaths(path, inner->Path().value_or("")));
  }
  const std::string type = cause.TypeName();
  return DataError(type.substr(type.rfind('.') + 1), path, cause);
}

}  // namespace sdk::data
