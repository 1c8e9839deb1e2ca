#pragma once

#include <deque>
#include <vector>

namespace quillmoor {

/// Hands out empty lists that keep their grown capacity, for the searches that run every turn.
/// A list that is never recycled simply stays with its holder.
template <class T>
class GenericListPool {
 public:
  /// The list recycled longest ago, or a new one.
  static std::vector<T> GetList() {
    if (unusedLists.empty()) return {};
    std::vector<T> list = std::move(unusedLists.front());
    unusedLists.pop_front();
    return list;
  }

  /// Takes the storage of `list`, which is left empty.
  static void RecycleList(std::vector<T>& list) {
    list.clear();
    unusedLists.emplace_back().swap(list);
  }

  /// The number of lists waiting.
  static int balance() { return static_cast<int>(unusedLists.size()); }

 private:
  static inline std::deque<std::vector<T>> unusedLists;
};

}  // namespace quillmoor
