#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <vector>

#include "game/common/collections/Nullable.h"

namespace quillmoor {

/// An entry of a priority list. Changing `Priority` does not move an entry that is already listed.
template <class T>
struct ElementPriorityPair {
  T Element{};
  int Priority = 0;
};

/// An indexable list ordered highest priority first; equal priorities keep their order of addition.
template <class T>
class PriorityList {
 public:
  int Count() const { return static_cast<int>(_list.size()); }

  /// Returns the index of the new entry, or -1 when the same object stands in front of that place.
  int Add(T element, int priority) {
    RequireElement(element);
    int index = 0;
    for (; index < Count(); ++index) {
      if (IsSameObject(_list[index].Element, element)) return -1;
      if (_list[index].Priority < priority) break;
    }
    _list.insert(_list.begin() + index, {std::move(element), priority});
    return index;
  }

  const T& ElementAt(int i) const { return _list.at(i).Element; }
  int PriorityAt(int i) const { return _list.at(i).Priority; }
  const ElementPriorityPair<T>& ElementAndPriorityAt(int i) const { return _list.at(i); }

  /// The index of that very object, or -1. Elements held by value are never found.
  int IndexOf(const T& element) const {
    for (int i = 0; i < Count(); ++i) {
      if (IsSameObject(_list[i].Element, element)) return i;
    }
    return -1;
  }

  void RemoveAt(int i) {
    if (i < 0 || i >= Count()) throw std::out_of_range("PriorityList index out of range");
    _list.erase(_list.begin() + i);
  }

  void Clear() { _list.clear(); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  std::vector<ElementPriorityPair<T>> _list;
};

/// A linked list in the order of `PriorityList`, for taking entries from the front.
template <class T>
class PriorityLinkedList {
 public:
  int Count() const { return static_cast<int>(_list.size()); }

  void Add(T element, int priority) {
    RequireElement(element);
    auto lower = std::ranges::find_if(_list, [&](auto& pair) { return pair.Priority < priority; });
    _list.insert(lower, {std::move(element), priority});
  }

  /// Removes the first equal element.
  bool Remove(const T& element) {
    if (IsAbsent(element)) return false;
    auto found = std::ranges::find(_list, element, &ElementPriorityPair<T>::Element);
    if (found == _list.end()) return false;
    _list.erase(found);
    return true;
  }

  /// Removes and returns the element of the highest priority.
  T Pop() {
    if (_list.empty()) throw std::logic_error("The list is empty.");
    T element = std::move(_list.front().Element);
    _list.pop_front();
    return element;
  }

  /// The entry of the highest priority, or null.
  const ElementPriorityPair<T>* First() const { return _list.empty() ? nullptr : &_list.front(); }

  void Clear() { _list.clear(); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  std::list<ElementPriorityPair<T>> _list;
};

}  // namespace quillmoor
