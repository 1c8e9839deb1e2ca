#pragma once

#include <stdexcept>

namespace quillmoor {

/// Pointers, shared pointers and scene references: values that can stand for "nothing".
template <class T>
concept Nullable = requires(const T& value) {
  *value;
  static_cast<bool>(value);
};

/// True for an empty reference; plain values are never absent.
template <class T>
bool IsAbsent(const T& value) {
  if constexpr (Nullable<T>) {
    return !value;
  } else {
    return false;
  }
}

/// True when two references name one object; plain values have no identity.
template <class T>
bool IsSameObject(const T& left, const T& right) {
  if constexpr (Nullable<T>) {
    return left == right;
  } else {
    return false;
  }
}

/// Rejects an empty reference offered to a container.
template <class T>
void RequireElement(const T& element) {
  if (IsAbsent(element)) throw std::invalid_argument("element: The element can't be null.");
}

}  // namespace quillmoor
