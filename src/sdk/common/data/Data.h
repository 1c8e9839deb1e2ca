#pragma once

#include <functional>
#include "sdk/common/data/Kind.h"
#include "sdk/common/data/Locator.h"

namespace sdk::data {

/// Building, copying, reading and editing data trees. Failures throw `DataError`.
///
/// `Get`, `Opt` and `Set` take a lone key without "." as it stands; the others take it as a path.
class Data {
 public:
  /// A dictionary from alternating keys and values.
  static DictionaryPtr Obj(const List& keysAndValues = {});
  static ListPtr Arr(List items = {}) { return std::make_shared<List>(std::move(items)); }
  static DictionaryPtr As(const Value& value) { return value.AsDictionary(); }
  static bool IsString(const Value& value) { return KindOf(value) == Kind::String; }
  static bool IsNumber(const Value& value) { return KindOf(value) == Kind::Number; }
  static bool IsSimpleType(const Value& value);
  static Error FindError(const ListPtr& args);
  static Value Clone(const Value& value);

  static bool Has(const Value& obj, const Keys& keys);
  /// Whether the place holds null, or something that converts to `T`.
  template <class T>
  static bool Has(const Value& obj, const Keys& keys) {
    if (!Has(obj, keys)) return false;
    const Value found = Locate(obj, keys, Prototype<Value>());
    return std::same_as<T, Value> || found.IsNull() || found.ConvertLike(Prototype<T>());
  }
  static void Del(const Value& obj, const Keys& keys);

  /// The converted value; a missing one throws.
  template <class T>
  static T Get(const Value& obj, const Keys& keys) {
    return Unwrap<T>(Require(obj, keys, Prototype<T>()));
  }
  template <class T>
  static T Get(const DictionaryPtr& dict, const Keys& keys) {
    if (!dict) throw DataError("Null obj attempted to access key: " + keys.Dotted());
    return Get<T>(Value(dict), keys);
  }

  /// The converted value, or `fallback` when there is none.
  template <class T>
  static T Opt(const Value& obj, const Keys& keys, T fallback = {}) {
    const std::optional<Value> found = Find(obj, keys, Prototype<T>());
    return found ? Unwrap<T>(*found) : fallback;
  }
  template <class T>
  static T Opt(const DictionaryPtr& dict, const Keys& keys, T fallback = {}) {
    return dict ? Opt<T>(Value(dict), keys, std::move(fallback)) : fallback;
  }
  /// As `Opt`, except that a stored null always gives the fallback too.
  template <class T>
  static T OptPath(const Value& obj, T fallback, const Keys& keys) {
    const Value found = Locate(obj, keys, Prototype<T>());
    return found.IsNull() ? fallback : Unwrap<T>(found);
  }

  /// The value; when there is none, `initial` (a value, or a function giving one) is stored first.
  template <class T, class Initial>
  static T GetOSD(const Value& obj, const Keys& keys, Initial initial) {
    if (Locate(obj, keys, Prototype<T>()).IsNull()) {
      if constexpr (std::is_invocable_v<Initial>) {
        SetPath(obj, initial(), keys);
      } else {
        SetPath(obj, initial, keys);
      }
    }
    return Unwrap<T>(Locate(obj, keys, Prototype<T>()));
  }

  static void Set(const DictionaryPtr& dict, const std::string& path, Value value);
  static void SetPath(const Value& obj, Value value, const Keys& keys);
  static void SetIfParamNotNull(const DictionaryPtr& dict, const std::string& path, Value value);
  static void SetPathIfParamNotNull(const Value& obj, Value value, const Keys& keys);
  static void AddAll(const DictionaryPtr& self, const Dictionary& other);
  /// A copy of `into` with `value` merged in: lists grow, dictionaries merge, the rest is replaced.
  static DictionaryPtr MergeData(const DictionaryPtr& value, const DictionaryPtr& into);

  /// The edits that turn one tree into the other. Each is [path] to delete, [path, value] to set,
  /// or [path + "<<", value] to append.
  static ListPtr GetDelta(const DictionaryPtr& from, const DictionaryPtr& to);
  static DictionaryPtr ApplyDelta(const DictionaryPtr& tree, const ListPtr& delta,
                                  bool inPlace = false);
  static DictionaryPtr ApplyDeltaInPlace(const DictionaryPtr& tree, const ListPtr& delta) {
    return ApplyDelta(tree, delta, true);
  }
  /// The paths of a delta; none if the list is no delta.
  static std::vector<std::string> GetKeysFromDeltas(const List& list);
  /// The keys of a dictionary or the paths of a delta.
  static std::vector<std::string> GetKeys(const Value& obj);

 private:
  /// A value of the wanted type; null when any type will do.
  template <class T>
  static Value Prototype() {
    if constexpr (requires { typename T::element_type; }) {
      return std::make_shared<typename T::element_type>();
    } else {
      return T{};
    }
  }
  template <class T>
  static T Unwrap(const Value& converted) {
    if constexpr (std::same_as<T, Value>) {
      return converted;
    } else {
      return converted.IsNull() ? T{} : *converted.If<T>();
    }
  }

  static Value Locate(const Value& obj, const Keys& keys, const Value& prototype);
  static std::optional<Value> Find(const Value& obj, const Keys& keys, const Value& prototype);
  static Value Require(const Value& obj, const Keys& keys, const Value& prototype);
};

/// Sets of keys, kept as dictionaries whose values are 1, in the order of the first argument.
struct KeyUtils {
  static Dictionary DiffKeys(const Dictionary& a, const Dictionary& b);
  static Dictionary CommonKeys(const Dictionary& a, const Dictionary& b);
  static int NumKeys(const Dictionary& dictionary) { return static_cast<int>(dictionary.size()); }
};

}  // namespace sdk::data
