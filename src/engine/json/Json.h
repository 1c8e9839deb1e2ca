#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/containers/OrderedMap.h"

namespace engine {

/// Malformed JSON text, or a value used as a kind it is not.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A mutable JSON value. Copies of an array or object share its contents (see DeepCopy), members
/// keep their insertion order, and integers are kept apart from floats.
class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, Array, Object };
  using ItemList = std::vector<Json>;
  using MemberMap = OrderedMap<std::string, Json>;

  /// Deeper nesting is refused when parsing, writing, copying and comparing.
  static constexpr int kMaxDepth = 256;

  Json() {}
  Json(std::nullptr_t) {}
  template <std::integral T>
  Json(T value)
      : _kind(std::is_same_v<T, bool> ? Kind::Bool : Kind::Int),
        _int(static_cast<std::int64_t>(value)) {}
  /// Stores the float's shortest decimal form, so that 0.1f is written as 0.1.
  Json(float value);
  Json(double value) : _kind(Kind::Float), _float(value) {}
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array();
  static Json Array(std::initializer_list<Json> items);
  static Json Object();
  /// `Json::Object({{"name", "fox"}, {"age", 3}})`
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members);
  template <class Range>
  static Json ArrayOf(const Range& values) {
    Json array = Array();
    for (const auto& value : values) array.Push(value);
    return array;
  }
  template <class Map>
  static Json ObjectOf(const Map& values) {
    Json object = Object();
    for (const auto& [key, value] : values) object.Set(key, value);
    return object;
  }

  /// Throws a JsonError that names `sourceName` and the place. Comments are skipped.
  static Json Parse(std::string_view text, std::string_view sourceName = "JSON");
  static std::optional<Json> TryParse(std::string_view text);
  /// Compact text, or one value a line when `indent` is positive. Floats always show a fraction.
  std::string Dump(int indent = 0) const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsInt() const { return _kind == Kind::Int; }
  bool IsFloat() const { return _kind == Kind::Float; }
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }

  // These throw JsonError on the wrong kind. Any number reads as a float; a float reads as an
  // integer only when it is whole and in range.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;

  // These give the fallback where the above would throw: `json.Get("moves").IntOr(20)`.
  bool BoolOr(bool fallback = false) const;
  int IntOr(int fallback = 0) const;
  std::int64_t Int64Or(std::int64_t fallback = 0) const;
  float FloatOr(float fallback = 0) const;
  double DoubleOr(double fallback = 0) const;
  std::string StringOr(std::string_view fallback = {}) const;

  /// A string's own text, "" for null, and the compact JSON of anything else.
  std::string ToString() const;

  /// The number of items or members; 0 for other kinds.
  std::size_t Size() const;

  /// Null reads as empty; other kinds throw.
  const ItemList& Items() const;
  const MemberMap& Members() const;
  /// Null becomes an empty array or object first; other kinds throw.
  ItemList& MutableItems();
  MemberMap& MutableMembers();

  /// Throws when out of range.
  const Json& At(std::size_t index) const;
  void Push(Json item);

  /// The member, or null when it is absent or this is no object.
  const Json& Get(std::string_view key) const;
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Contains(std::string_view key) const;
  /// An existing key keeps its place. Returns this object, for chaining.
  Json& Set(std::string_view key, Json value);
  bool Remove(std::string_view key);

  const Json& operator[](std::string_view key) const { return Get(key); }
  const Json& operator[](std::size_t index) const { return At(index); }

  Json DeepCopy() const;
  /// Whether both are the very same array or object.
  bool IsSameContainer(const Json& other) const;
  /// Compares contents; member order is ignored and 1 equals 1.0.
  bool operator==(const Json& other) const;

 private:
  void TakeFrom(Json& other) noexcept;
  [[noreturn]] void ThrowExpected(std::string_view expected) const;
  std::optional<std::int64_t> WholeNumber() const;

  Kind _kind = Kind::Null;
  union {
    std::int64_t _int = 0;
    double _float;
  };
  std::shared_ptr<void> _shared;  ///< The string, ItemList or MemberMap.
};

}  // namespace engine

template <>
struct fmt::formatter<engine::Json> : formatter<string_view> {
  auto format(const engine::Json& value, auto& context) const {
    return formatter<string_view>::format(value.ToString(), context);
  }
};
