#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/containers/OrderedMap.h"
#include "engine/core/Event.h"

namespace engine {

/// A value of any copyable type, for parameter lists and calls by name. Reading it as another type
/// than it holds gives that type's empty value, except that a `Ref` or `Shared` to an object can be
/// read as one to any class the object has. A lambda without parameters is held as `Action<>`.
class Value {
 public:
  Value();
  Value(std::nullptr_t) : Value() {}
  Value(const char* text);
  Value(const Value&);
  Value& operator=(const Value&);
  ~Value();

  template <class T>
    requires(!std::is_same_v<T, Value>)
  Value(T value) : Value() {
    if constexpr (kIsRef<T> || std::is_same_v<T, ObjectRef>) {
      _object = value;
    } else if constexpr (std::is_pointer_v<T>) {
      _object = detail::ObjectOf(value);
    } else if constexpr (std::is_class_v<T> && requires { Action<>(value), &T::operator(); }) {
      _any = Action<>(std::move(value));
    } else {
      if constexpr (kIsShared<T>) {
        if (!value) return;
        if constexpr (std::is_polymorphic_v<typename T::element_type>) {
          _object = detail::ObjectOf(value.get());
        }
      }
      _any = std::move(value);
    }
  }

  bool IsEmpty() const { return !_any.has_value() && !_object.IsAssigned(); }
  explicit operator bool() const { return !IsEmpty(); }
  /// The object that a held `Ref` or `Shared` refers to.
  const ObjectRef& HeldObject() const { return _object; }
  const std::any& HeldAny() const { return _any; }

  template <class T>
  std::optional<T> TryAs() const {
    if constexpr (kIsRef<T>) {
      if (auto* target = dynamic_cast<typename T::Target*>(_object.Peek())) return T(target);
    } else {
      if (const T* exact = std::any_cast<T>(&_any)) return *exact;
      if constexpr (kIsShared<T>) {
        if (auto* target = dynamic_cast<typename T::element_type*>(_object.Peek())) {
          return T(_object.Peek()->shared_from_this(), target);
        }
      }
    }
    return std::nullopt;
  }
  template <class T>
  bool Is() const {
    return TryAs<T>().has_value();
  }
  template <class T>
  T As(T fallback = {}) const {
    return TryAs<T>().value_or(std::move(fallback));
  }

 private:
  std::any _any;
  ObjectRef _object;
};

/// Named values in insertion order: `parameters.GetOr("level").As<int>()`.
using ValueMap = OrderedMap<std::string, Value>;
using ValueList = std::vector<Value>;

}  // namespace engine
