#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include "sdk/common/utils/Error.h"

namespace sdk {

/// A value made on first use. Copies share it, which is how injectors lend each other services.
/// A factory that throws is asked again by the next read.
template <class T>
class Lazy {
 public:
  /// An unbound slot, to be assigned before it is read.
  Lazy() = default;

  template <std::invocable F>
  Lazy(F createValue) : _state(std::make_shared<State>()) {
    _state->createValue = std::move(createValue);
    if (!_state->createValue) throw std::invalid_argument("createValue");
  }

  const T& Value() const {
    if (!_state) throw NullReferenceException();
    if (!_state->value) _state->value = _state->createValue();
    return *_state->value;
  }
  bool IsValueCreated() const { return _state && _state->value.has_value(); }
  bool operator==(const Lazy&) const = default;

 private:
  struct State {
    std::function<T()> createValue;
    std::optional<T> value;
  };

  std::shared_ptr<State> _state;
};

/// A shared service made on first use.
template <class T>
using LazyService = Lazy<std::shared_ptr<T>>;

}  // namespace sdk
