#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace quillmoor {

/// A growable list whose storage and count are public, so that hot loops read them directly.
/// The storage is kept across `Clear`.
template <class T>
class BetterList {
 public:
  /// Above 0 when `left` belongs after `right`.
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  /// Reads `size` again at each step, so it sees changes made while iterating.
  struct Iterator {
    const BetterList* list;
    int position;

    const T& operator*() const { return list->buffer[position]; }
    void operator++() { ++position; }
    bool operator==(std::default_sentinel_t) const { return position >= list->size; }
  };

  std::vector<T> buffer;  ///< Its length is the capacity.
  int size = 0;

  /// Checked against the capacity, not against `size`.
  T& operator[](int i) { return buffer.at(i); }
  const T& operator[](int i) const { return buffer.at(i); }

  void Add(T item) { Insert(size, std::move(item)); }

  /// An index at or beyond `size` appends.
  void Insert(int index, T item) {
    if (size == Capacity()) AllocateMore();
    const auto place = buffer.begin() + std::clamp(index, 0, size);
    std::move_backward(place, Used(), Used() + 1);
    *place = std::move(item);
    ++size;
  }

  bool Contains(const T& item) const { return IndexOf(item) < size; }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index == size) return false;
    RemoveAt(index);
    return true;
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(buffer.begin() + index + 1, Used(), buffer.begin() + index);
    buffer[--size] = T{};
  }

  /// Takes the last element; an empty list gives the default value.
  T Pop() { return size == 0 ? T{} : std::exchange(buffer[--size], T{}); }

  void Clear() { size = 0; }

  void Release() {
    size = 0;
    Trim();
  }

  /// The storage itself, cut to the elements in use.
  std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  /// Equal elements keep their order.
  void Sort(const CompareFunc& comparer) {
    std::stable_sort(buffer.begin(), Used(),
                     [&](const T& a, const T& b) { return comparer(b, a) > 0; });
  }

  Iterator begin() const { return {this, 0}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  static constexpr int kMinimumCapacity = 32;

  int Capacity() const { return static_cast<int>(buffer.size()); }
  auto Used() { return buffer.begin() + size; }
  void AllocateMore() { buffer.resize(std::max(kMinimumCapacity, Capacity() * 2)); }

  int IndexOf(const T& item) const {
    return static_cast<int>(std::find(buffer.begin(), buffer.begin() + size, item) -
                            buffer.begin());
  }

  void Trim() {
    buffer.resize(size);
    buffer.shrink_to_fit();
  }
};

}  // namespace quillmoor
