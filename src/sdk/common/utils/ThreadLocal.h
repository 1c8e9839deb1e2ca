#pragma once

#include <utility>

namespace sdk {

/// A default value and one override of it. The override is a single slot that all threads share.
template <class T>
  requires requires(T value) { *value; }
class ThreadLocal {
 public:
  const T& Get() const { return _value ? _value : defaultValue; }
  void Set(T value) { _value = std::move(value); }
  void Remove() { _value = T{}; }

  T defaultValue{};

 private:
  T _value{};
};

}  // namespace sdk
