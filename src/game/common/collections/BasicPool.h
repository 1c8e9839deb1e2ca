#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace quillmoor {

/// Reuses released objects, newest first, before asking its factory. `T` is a reference type.
template <class T>
class BasicPool {
 public:
  explicit BasicPool(std::function<T()> createFunc, std::function<void(T&)> resetFunc = {})
      : _createFunc(std::move(createFunc)), _resetFunc(std::move(resetFunc)) {
    if (!_createFunc) throw std::invalid_argument("createFunc");
  }

  T Acquire() {
    ++_utilization;
    if (_store.empty()) {
      ++_allocations;
      return _createFunc();
    }
    T item = std::move(_store.back());
    _store.pop_back();
    return item;
  }

  void Release(T item) {
    if (_resetFunc) _resetFunc(item);
    _store.push_back(std::move(item));
  }

  int PooledSize() const { return static_cast<int>(_store.size()); }
  /// How many objects the factory has made.
  int Allocations() const { return _allocations; }
  /// How many times `Acquire` was called.
  std::int64_t Utilization() const { return _utilization; }

 private:
  std::function<T()> _createFunc;
  std::function<void(T&)> _resetFunc;
  std::vector<T> _store;
  int _allocations = 0;
  std::int64_t _utilization = 0;
};

}  // namespace quillmoor
