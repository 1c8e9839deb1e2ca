#pragma once

#include <algorithm>
#include <list>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "game/common/collections/Nullable.h"

// In the core library's namespace, so that it does not hide the engine's set from game code.
namespace quillmoor::veltrin {

/// A set that iterates in order of addition, with constant-time add, remove and look-up.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class OrderedSet {
 public:
  OrderedSet() = default;
  OrderedSet(OrderedSet&&) = default;
  OrderedSet& operator=(OrderedSet&&) = default;

  /// False when the item was already there.
  bool Add(const T& item) {
    if (Contains(item)) return false;
    _dictionary.emplace(item, _linkedList.insert(_linkedList.end(), item));
    return true;
  }

  bool Remove(const T& item) {
    if (!Contains(item)) return false;
    _linkedList.erase(_dictionary.extract(item).mapped());
    return true;
  }

  bool Contains(const T& item) const {
    RequireElement(item);
    return _dictionary.contains(item);
  }

  void Clear() {
    _linkedList.clear();
    _dictionary.clear();
  }

  int Count() const { return static_cast<int>(_dictionary.size()); }
  bool IsReadOnly() const { return false; }
  const T* First() const { return _linkedList.empty() ? nullptr : &_linkedList.front(); }
  const T* Last() const { return _linkedList.empty() ? nullptr : &_linkedList.back(); }

  void CopyTo(std::span<T> array, int arrayIndex) const {
    if (arrayIndex < 0 || arrayIndex + _linkedList.size() > array.size()) {
      throw std::invalid_argument("The array has no room for the set at that index.");
    }
    std::ranges::copy(_linkedList, array.begin() + arrayIndex);
  }

  auto begin() const { return _linkedList.begin(); }
  auto end() const { return _linkedList.end(); }

 private:
  std::unordered_map<T, typename std::list<T>::iterator, Hash, Equal> _dictionary;
  std::list<T> _linkedList;
};

}  // namespace quillmoor::veltrin
