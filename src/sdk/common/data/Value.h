#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <variant>
#include <vector>
#include "engine/containers/OrderedMap.h"
#include "sdk/common/utils/Error.h"

namespace sdk::data {

class Value;
using Dictionary = engine::OrderedMap<std::string, Value>;
using List = std::vector<Value>;
using DictionaryPtr = std::shared_ptr<Dictionary>;
using ListPtr = std::shared_ptr<List>;

/// An exact decimal number, kept as its digits: "12.50".
struct Decimal {
  std::string digits;
  bool operator==(const Decimal&) const = default;
};

/// An object of some other type that a caller put into a tree.
struct Foreign {
  std::shared_ptr<const void> object;
  std::string typeName;
  bool immutable = false;  ///< A copy of the tree may share it.
  bool operator==(const Foreign& other) const { return object == other.object; }
};

/// One node of a loosely typed tree. Copies share their dictionary or list, and numbers keep their
/// width, so `==` tells whether two values are the very same.
class Value {
 public:
  using Storage = std::variant<std::monostate, bool, char, int8_t, uint8_t, int16_t, uint16_t,
                               int32_t, uint32_t, int64_t, uint64_t, float, double, Decimal,
                               std::string, DictionaryPtr, ListPtr, Error, Foreign>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(const char* text) : _storage(std::string(text)) {}
  Value(DictionaryPtr dictionary);
  Value(ListPtr list);
  template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Decimal> ||
             std::same_as<T, Error> || std::same_as<T, Foreign>
  Value(T scalar) : _storage(std::move(scalar)) {}

  /// Holds an object that is none of the kinds; enumerations and callbacks survive a deep copy.
  template <class T>
  static Value Wrap(T object) {
    return Foreign{std::make_shared<T>(std::move(object)), TypeNameOf(typeid(T)),
                   std::is_trivially_copyable_v<T> || std::is_invocable_v<T>};
  }

  bool IsNull() const { return _storage.index() == 0; }
  /// The value if it is exactly a `T`.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_storage);
  }
  /// Null when the value is something else.
  DictionaryPtr AsDictionary() const;
  ListPtr AsList() const;
  const Storage& Stored() const { return _storage; }

  /// "Int32", "String", "Dictionary", "null" and so on.
  std::string TypeName() const;
  /// The plain text of a scalar, whatever the culture.
  std::string ToString() const;
  /// The same value in the type of `prototype`. Numbers, booleans and texts convert into one
  /// another, rounding to the nearest integer; nothing when it does not fit.
  std::optional<Value> ConvertLike(const Value& prototype) const;

  bool operator==(const Value&) const = default;

 private:
  Storage _storage;
};

/// The failure of a data operation, and where in the tree it arose.
class DataError : public APIError {
 public:
  explicit DataError(const std::string& message, std::optional<std::string> path = std::nullopt,
                     Error inner = {});
  /// Passes on a failure from inside the child at `path`, lengthening its path.
  static DataError Within(const Error& cause, const std::string& path);

  const std::string& OriginalMessage() const { return _originalMessage; }
  const std::optional<std::string>& Path() const { return _path; }

 private:
  std::string _originalMessage;
  std::optional<std::string> _path;
};

/// The outcome of an asynchronous operation.
struct AsyncOpResponse {
  bool ok = false;
  bool isCached = false;
  int age = 0;
  DictionaryPtr result;
};

}  // namespace sdk::data
