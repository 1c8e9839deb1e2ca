#pragma once

#include <optional>
#include <stdexcept>

namespace sdk {

/// A value or nothing, where an empty pointer still counts as a value.
template <class T>
class Option {
 public:
  Option() = default;
  Option(T value) : _value(std::in_place, std::move(value)) {}

  static Option Some(T value) { return Option(std::move(value)); }
  static Option None() { return {}; }

  bool HasValue() const { return _value.has_value(); }
  const T& Value() const {
    if (!_value) throw std::logic_error("Option does not have a value");
    return *_value;
  }

 private:
  std::optional<T> _value;
};

}  // namespace sdk
