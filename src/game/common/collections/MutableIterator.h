#pragma once

#include <stdexcept>
#include <vector>

namespace quillmoor {

/// A cursor that lets its user remove elements while walking a list, skipping and repeating none:
/// `for (it.Begin(&list); it.IsValid(); it.Next()) if (...) it.RemoveAt(it.Index());`
template <class T>
class MutableIterator {
 public:
  void Begin(std::vector<T>* list) {
    if (!list) throw std::invalid_argument("list: The list can't be null.");
    _list = list;
    _index = 0;
  }

  int Index() const { return _index; }
  int Count() const { return _list ? static_cast<int>(_list->size()) : 0; }
  bool IsValid() const { return _list && _index < Count(); }
  void Next() { ++_index; }

  void RemoveAt(int i) {
    if (Count() == 0) return;
    if (i < 0 || i >= Count()) throw std::out_of_range("MutableIterator index out of range");
    _list->erase(_list->begin() + i);
    if (_index >= i) --_index;
  }

  /// Empties the list and lets go of it.
  void Clear() {
    if (_list) _list->clear();
    Reset();
  }

  /// Lets go of the list, leaving its elements.
  void Reset() {
    _list = nullptr;
    _index = 0;
  }

 private:
  std::vector<T>* _list = nullptr;
  int _index = 0;
};

}  // namespace quillmoor
