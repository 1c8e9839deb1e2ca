/*
 * Implements a JSON value that holds numbers and booleans in itself and keeps strings, arrays and
 * objects behind a shared pointer. Copying a value therefore shares its container: a change made
 * through one copy shows in the others, and DeepCopy separates them. The As accessors throw a
 * JsonError on a wrong kind, while the Or ones return a fallback. Null doubles as an empty
 * container: Items and Members read it as empty, and MutableItems and MutableMembers turn it into
 * an array or object.
 */
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

std::string_view Describe(Json::Kind kind) {
  // Indexed by the number of the kind, so the order has to follow Json::Kind.
  constexpr std::array<std::string_view, 7> kNames = {
      "null", "a boolean", "an integer", "a number", "a string", "an array", "an object"};
  return kNames[static_cast<std::size_t>(kind)];
}

double ShortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  std::array<char, 32> digits{};
  const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
  double widened = value;
  std::from_chars(digits.data(), end, widened);
  return widened;
}

// Containers are shared, so an array can be pushed into itself; the limit ends such a recursion
// with an error instead of a stack overflow.
void CheckDepth(int depth) {
  if (depth > Json::kMaxDepth) throw JsonError("JSON value is nested too deeply or holds itself");
}

Json CopyOf(const Json& value, int depth) {
  CheckDepth(depth);
  if (value.IsArray()) {
    Json copy = Json::Array();
    for (const Json& item : value.Items()) copy.Push(CopyOf(item, depth + 1));
    return copy;
  }
  if (value.IsObject()) {
    Json copy = Json::Object();
    for (const auto& [key, member] : value.Members()) copy.Set(key, CopyOf(member, depth + 1));
    return copy;
  }
  return value;
}

bool AreEqual(const Json& left, const Json& right, int depth) {
  CheckDepth(depth);
  if (left.GetKind() != right.GetKind()) {
    // An integer equals a float of the same value, so 1 equals 1.0. The integer is rounded to a
    // double here, which makes 9007199254740993 equal 9007199254740992.0, whereas two integers are
    // compared exactly.
    return left.IsNumber() && right.IsNumber() && left.AsDouble() == right.AsDouble();
  }
  switch (left.GetKind()) {
    case Json::Kind::Null:
      return true;
    case Json::Kind::Bool:
      return left.AsBool() == right.AsBool();
    case Json::Kind::Int:
      return left.AsInt64() == right.AsInt64();
    case Json::Kind::Float:
      return left.AsDouble() == right.AsDouble();
    case Json::Kind::String:
      return left.AsString() == right.AsString();
    case Json::Kind::Array:
      return std::ranges::equal(left.Items(), right.Items(), [&](const Json& a, const Json& b) {
        return AreEqual(a, b, depth + 1);
      });
    case Json::Kind::Object:
      // Order does not matter. Keys are unique, so equal sizes and a match for each left key leave
      // no room for extra members on the right.
      return left.Size() == right.Size() &&
             std::ranges::all_of(left.Members(), [&](const auto& member) {
               const Json* other = right.Find(member.first);
               return other && AreEqual(member.second, *other, depth + 1);
             });
  }
  return false;
}

}  // namespace

Json::Json(float value) : Json(ShortestDouble(value)) {}
Json::Json(const char* text) : Json(text ? Json(std::string(text)) : Json()) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text)
    : _kind(Kind::String), _shared(std::make_shared<std::string>(std::move(text))) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept { TakeFrom(other); }
Json::~Json() = default;

// The by-value argument has its own hold on its data before the old container is let go, so a
// value can be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
  TakeFrom(other);
  return *this;
}

Json Json::Array() { return Array({}); }

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  // Runs even for an empty list, since this call is what turns the null into an array.
  array.MutableItems().assign(items);
  return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object;
  MemberMap& map = object.MutableMembers();
  // A repeated key keeps its last value.
  for (const auto& [key, value] : members) map.insert_or_assign(key, value);
  return object;
}

bool Json::AsBool() const {
  if (!IsBool()) ThrowExpected("a boolean");
  return _int != 0;
}

int Json::AsInt() const {
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) ThrowExpected("a 32-bit integer");
  return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
  const std::optional<std::int64_t> value = WholeNumber();
  if (!value) ThrowExpected("an integer");
  return *value;
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
  if (!IsNumber()) ThrowExpected("a number");
  return IsInt() ? static_cast<double>(_int) : _float;
}

const std::string& Json::AsString() const {
  if (!IsString()) ThrowExpected("a string");
  return *static_cast<const std::string*>(_shared.get());
}

bool Json::BoolOr(bool fallback) const { return IsBool() ? AsBool() : fallback; }

// 2.5 and 3000000000 both give the fallback: the first is not whole, the second passes Int64Or but
// does not fit an int.
int Json::IntOr(int fallback) const {
  const std::int64_t value = Int64Or(fallback);
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::Int64Or(std::int64_t fallback) const { return WholeNumber().value_or(fallback); }
float Json::FloatOr(float fallback) const { return IsNumber() ? AsFloat() : fallback; }
double Json::DoubleOr(double fallback) const { return IsNumber() ? AsDouble() : fallback; }

std::string Json::StringOr(std::string_view fallback) const {
  return IsString() ? AsString() : std::string(fallback);
}

std::string Json::ToString() const { return IsNull() || IsString() ? StringOr() : Dump(); }

std::size_t Json::Size() const {
  if (IsArray()) return Items().size();
  return IsObject() ? Members().size() : 0;
}

const Json::ItemList& Json::Items() const {
  static const ItemList kNone;
  if (IsNull()) return kNone;
  if (!IsArray()) ThrowExpected("an array");
  return *static_cast<const ItemList*>(_shared.get());
}

const Json::MemberMap& Json::Members() const {
  static const MemberMap kNone;
  if (IsNull()) return kNone;
  if (!IsObject()) ThrowExpected("an object");
  return *static_cast<const MemberMap*>(_shared.get());
}

// Only this value becomes an array: copies taken while it was null stay null, and copies taken
// afterwards share the list.
Json::ItemList& Json::MutableItems() {
  if (IsNull()) {
    _kind = Kind::Array;
    _shared = std::make_shared<ItemList>();
  }
  if (!IsArray()) ThrowExpected("an array");
  return *static_cast<ItemList*>(_shared.get());
}

Json::MemberMap& Json::MutableMembers() {
  if (IsNull()) {
    _kind = Kind::Object;
    _shared = std::make_shared<MemberMap>();
  }
  if (!IsObject()) ThrowExpected("an object");
  return *static_cast<MemberMap*>(_shared.get());
}

const Json& Json::At(std::size_t index) const {
  const ItemList& items = Items();
  if (index >= items.size()) {
    throw JsonError(fmt::format("No item {} in an array of {}", index, items.size()));
  }
  return items[index];
}

void Json::Push(Json item) { MutableItems().push_back(std::move(item)); }

// A missing key and a value that is not an object both give the static null, so lookups can be
// chained without a check at each step.
const Json& Json::Get(std::string_view key) const {
  static const Json kNull = nullptr;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

const Json* Json::Find(std::string_view key) const {
  return IsObject() ? Members().Find(key) : nullptr;
}

// The kind is tested first because MutableMembers would turn a null into an object during a mere
// lookup.
Json* Json::Find(std::string_view key) { return IsObject() ? MutableMembers().Find(key) : nullptr; }

bool Json::Contains(std::string_view key) const { return Find(key) != nullptr; }

Json& Json::Set(std::string_view key, Json value) {
  MutableMembers().insert_or_assign(key, std::move(value));
  return *this;
}

bool Json::Remove(std::string_view key) { return IsObject() && MutableMembers().erase(key) > 0; }

Json Json::DeepCopy() const { return CopyOf(*this, 0); }

// Tells whether two values see each other's changes, not whether their contents are equal. Strings
// answer false even when they share their text.
bool Json::IsSameContainer(const Json& other) const {
  return (IsArray() || IsObject()) && _shared == other._shared;
}

bool Json::operator==(const Json& other) const { return AreEqual(*this, other, 0); }

void Json::TakeFrom(Json& other) noexcept {
  if (other.IsFloat()) {
    _float = other._float;
  } else {
    _int = other._int;
  }
  // Exchanged only after the test above, which still needs the old kind; the source ends up as a
  // plain null.
  _kind = std::exchange(other._kind, Kind::Null);
  _shared = std::move(other._shared);
  other._int = 0;
}

void Json::ThrowExpected(std::string_view expected) const {
  // A string's text stays out of the message: it may be a secret, and errors get logged.
  const std::string value = IsNumber() ? fmt::format(" ({})", Dump()) : "";
  throw JsonError(fmt::format("Expected {} but found {}{}", expected, Describe(_kind), value));
}

std::optional<std::int64_t> Json::WholeNumber() const {
  if (IsInt()) return _int;
  // NaN fails the comparison with its own truncation, and infinity fails the bound. The bound is
  // 2^63, one more than the largest 64-bit integer, so the cast below cannot overflow.
  if (IsFloat() && _float == std::trunc(_float) && std::abs(_float) < 0x1p63) {
    return static_cast<std::int64_t>(_float);
  }
  return std::nullopt;
}

}  // namespace engine
