#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/system/Random.h"
#include "game/Game.h"

namespace quillmoor {

/// Safe access, random choice and clean-up for lists. Random operations draw from the stream that
/// decides play; pass `Random::Cosmetic()` for what only changes the look or sound.
class ListExtensions {
 public:
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
  }

  template <class T>
  static bool IsValidIndex(const std::vector<T>& list, int index, int countOffset = 0) {
    return index >= 0 && index < std::ssize(list) + countOffset;
  }

  template <class T>
  static T TryGetElement(const std::vector<T>& list, int index,
                         std::type_identity_t<T> defaultValue = {}) {
    return IsValidIndex(list, index) ? list[index] : defaultValue;
  }

  template <class T>
  static T TryGetLast(const std::vector<T>& list, std::type_identity_t<T> defaultValue) {
    return list.empty() ? defaultValue : list.back();
  }

  /// The type's empty value for an empty list.
  template <class T>
  static T Last(const std::vector<T>& list) {
    return TryGetLast(list, T{});
  }

  template <class T>
  static T RandomElement(const std::vector<T>& list, RandomStream& random = Random::Play()) {
    if (list.empty()) throw std::out_of_range("Empty List");
    return list[random.Index(list.size())];
  }

  /// A cyclic shuffle: no element keeps its place, so a list of two is always reversed.
  template <class T>
  static void Shuffle(std::vector<T>& list, RandomStream& random = Random::Play()) {
    for (std::size_t count = list.size(); count-- > 1;)
      std::swap(list[count], list[random.Index(count)]);
  }

  /// An element drawn by its weight; the type's empty value for an empty list.
  template <class T>
  static T GetRandomWeightedItem(const std::vector<T>& list, const std::vector<float>& weights) {
    return list.empty() ? T{} : list[DrawWeightedIndex(weights, list.size())];
  }

  /// Without an evaluator, every element is as likely.
  template <class T>
  static T GetRandomWeightedItem(
      const std::vector<T>& list,
      const std::type_identity_t<std::function<float(const T&)>>& weightEvaluator) {
    if (!weightEvaluator && !list.empty()) return RandomElement(list);
    std::vector<float> weights;
    for (const T& item : list) weights.push_back(weightEvaluator(item));
    return GetRandomWeightedItem(list, weights);
  }

  template <class List, class Predicate>
  static bool Exists(const List& list, Predicate comparator) {
    return std::any_of(list.begin(), list.end(), comparator);
  }

  template <class T>
  static std::vector<T> CloneList(std::vector<T> list) {
    for (T& item : list) item = item->Clone();
    return list;
  }

  template <class Map>
  static Map CloneDictionaryCloningValues(Map dictionary) {
    for (auto& entry : dictionary) entry.second = entry.second->Clone();
    return dictionary;
  }

  /// Keeps the first of equal elements.
  template <class T>
  static std::vector<T> RemoveDuplicates(const std::vector<T>& input) {
    std::vector<T> unique;
    for (const T& item : input) {
      if (std::find(unique.begin(), unique.end(), item) == unique.end()) unique.push_back(item);
    }
    return unique;
  }

  /// Sorts by `isLess`, then drops the neighbours that the element's own order holds equal.
  template <class T, class Less = std::less<T>>
  static std::vector<T> SortAndRemoveDuplicates(std::vector<T> list, Less isLess = {}) {
    std::stable_sort(list.begin(), list.end(), isLess);
    const auto isSame = [](const T& a, const T& b) { return !(a < b) && !(b < a); };
    list.erase(std::unique(list.begin(), list.end(), isSame), list.end());
    return list;
  }

 private:
  static std::size_t DrawWeightedIndex(std::span<const float> weights, std::size_t count);
};

/// Appending to a list that is treated as a fixed array.
struct ArrayExtensions {
  template <class T>
  static std::vector<T> AddItemToArray(std::vector<T> array, std::type_identity_t<T> itemToAdd) {
    array.push_back(std::move(itemToAdd));
    return array;
  }
};

/// Comparing lists of texts.
struct StringsListExtension {
  static bool ContainsTheSame(const std::vector<std::string>& callerList,
                              const std::vector<std::string>& otherList) {
    return callerList == otherList;
  }
};

}  // namespace quillmoor
