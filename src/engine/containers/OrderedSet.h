/*
 * Holds unique keys in the order they were first added, each node storing just the key. Insertion
 * hashes once, searches with that hash and appends only when nothing equal is found. Iterators
 * give const keys, since a key changed in place would no longer match the hash stored in its node.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/containers/LinkedTable.h"

namespace engine {

/// A hash set that iterates in insertion order. Iterators stay valid until their own element is
/// erased.
template <class Key>
class OrderedSet {
  using KeyView = detail::KeyView<Key>;

 public:
  using key_type = Key;
  using value_type = Key;
  using iterator = detail::LinkedIterator<const Key>;
  using const_iterator = iterator;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<Key> keys) { insert(keys.begin(), keys.end()); }
  template <std::input_iterator Iterator>
  OrderedSet(Iterator first, Iterator last) {
    insert(first, last);
  }
  OrderedSet(const OrderedSet& other) { _entries.AppendCopies(other._entries); }
  OrderedSet(OrderedSet&& other) noexcept { _entries.Swap(other._entries); }
  // The by-value parameter carries the new elements in and the old ones out, where its destructor
  // frees them.
  OrderedSet& operator=(OrderedSet other) noexcept {
    _entries.Swap(other._entries);
    return *this;
  }

  iterator begin() const { return {_entries.First()}; }
  iterator end() const { return {}; }
  std::size_t size() const { return _entries.Size(); }
  bool empty() const { return size() == 0; }
  // On an empty set this throws std::out_of_range, like `back`.
  const Key& front() const { return Entries::KeyOf(_entries.First()); }
  const Key& back() const { return Entries::KeyOf(_entries.Last()); }

  iterator find(const KeyView& key) const { return {_entries.Lookup(key)}; }
  bool contains(const KeyView& key) const { return _entries.Lookup(key) != nullptr; }
  std::size_t count(const KeyView& key) const { return contains(key) ? 1 : 0; }
  std::vector<Key> ToVector() const { return std::vector<Key>(begin(), end()); }

  std::pair<iterator, bool> insert(const KeyView& key) {
    const std::size_t hash = detail::HashKey(key);
    // A key already present keeps its place: inserting 3, 1, 3 iterates as 3, 1.
    if (auto* node = _entries.Lookup(key, hash)) return {{node}, false};
    return {{_entries.Append(hash, key)}, true};
  }
  template <std::input_iterator Iterator>
  void insert(Iterator first, Iterator last) {
    for (; first != last; ++first) insert(*first);
  }

  // Gives the element that followed; passing `end()` is not allowed, as its null node would be
  // dereferenced.
  iterator erase(iterator position) { return {_entries.Erase(position.node)}; }
  std::size_t erase(const KeyView& key) { return _entries.EraseKey(key); }
  template <class Predicate>
  void EraseIf(Predicate matches) {
    // `const Key` keeps the predicate from altering elements it decides to keep.
    _entries.template EraseIf<const Key>(matches);
  }
  void clear() { _entries.Clear(); }

 private:
  using Entries = detail::LinkedEntries<Key>;

  Entries _entries;
};

}  // namespace engine
