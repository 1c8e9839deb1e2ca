#pragma once

#include <algorithm>
#include <vector>

#include "engine/system/Random.h"
#include "game/Game.h"
#include "game/common/collections/Nullable.h"

/// Set-like and ordering operations on lists.
namespace quillmoor::ListHelper {

/// Appends the item unless the list holds an equal one, and returns the list.
template <class T>
std::vector<T>& MergeItem(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  return list;
}

template <class T>
void AddIfUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
  MergeItem(list, item);
}

template <class T>
std::vector<T>& MergeList(std::vector<T>& list, const std::vector<T>& mergingList) {
  for (const T& item : mergingList) MergeItem(list, item);
  return list;
}

template <class T>
void AddNullChecked(std::vector<T>& list, std::type_identity_t<T> item) {
  if (IsAbsent(item))
    throw std::invalid_argument("Item being added to a null checked list is null");
  list.push_back(std::move(item));
}

/// The result of each element's own `Clone`.
template <class T>
std::vector<T> Clone(const std::vector<T>& listToClone) {
  std::vector<T> clones;
  for (const T& item : listToClone) clones.push_back(item->Clone());
  return clones;
}

/// The elements that only one of the lists holds, each once, those of `listA` first.
template <class T>
std::vector<T> DiffLists(const std::vector<T>& listA, const std::vector<T>& listB) {
  std::vector<T> difference;
  for (const T& item : listA) {
    if (std::find(listB.begin(), listB.end(), item) == listB.end()) MergeItem(difference, item);
  }
  for (const T& item : listB) {
    if (std::find(listA.begin(), listA.end(), item) == listA.end()) MergeItem(difference, item);
  }
  return difference;
}

template <class T>
void RemoveEmptyEntries(std::vector<T>& listToClean) {
  std::erase_if(listToClean, IsAbsent<T>);
}

template <class List>
void Swap(List& list, int i, int j) {
  std::swap(list.at(i), list.at(j));
}

/// Any order can come out, unlike with `ListExtensions::Shuffle`.
template <class List>
void Shuffle(List& list, RandomStream& rnd) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) Swap(list, i, rnd.Range(i, count));
}

template <class T>
std::vector<T> ToArray(const std::vector<T>& list) {
  return list;
}

}  // namespace quillmoor::ListHelper
