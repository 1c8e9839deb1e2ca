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
  OrderedSet(const OrderedSet& other) { insert(other.begin(), other.end()); }
  OrderedSet(OrderedSet&& other) noexcept { _table.Swap(other._table); }
  OrderedSet& operator=(OrderedSet other) noexcept {
    _table.Swap(other._table);
    return *this;
  }
  ~OrderedSet() { clear(); }

  iterator begin() const { return {_table.First()}; }
  iterator end() const { return {}; }
  std::size_t size() const { return _table.Size(); }
  bool empty() const { return size() == 0; }
  const Key& front() const { return KeyOf(_table.First()); }
  const Key& back() const { return KeyOf(_table.Last()); }

  iterator find(const KeyView& key) const { return {Lookup(key)}; }
  bool contains(const KeyView& key) const { return Lookup(key) != nullptr; }
  std::size_t count(const KeyView& key) const { return contains(key) ? 1 : 0; }
  std::vector<Key> ToVector() const { return std::vector<Key>(begin(), end()); }

  std::pair<iterator, bool> insert(const KeyView& key) {
    if (Node* node = Lookup(key)) return {{node}, false};
    Node* node = new Entry(key);
    _table.Append(node, detail::HashKey(key));
    return {{node}, true};
  }
  template <std::input_iterator Iterator>
  void insert(Iterator first, Iterator last) {
    for (; first != last; ++first) insert(*first);
  }

  iterator erase(iterator position) {
    Node* next = position.node->next;
    _table.Unlink(position.node);
    delete static_cast<Entry*>(position.node);
    return {next};
  }
  std::size_t erase(const KeyView& key) {
    Node* node = Lookup(key);
    if (!node) return 0;
    erase(iterator{node});
    return 1;
  }
  template <class Predicate>
  void EraseIf(Predicate matches) {
    for (iterator at = begin(); at != end();) at = matches(*at) ? erase(at) : std::next(at);
  }
  void clear() {
    Node* node = _table.Release();
    while (node) delete static_cast<Entry*>(std::exchange(node, node->next));
  }

 private:
  using Node = detail::LinkedTable::Node;
  using Entry = detail::LinkedEntry<Key>;

  static const Key& KeyOf(Node* node) {
    if (!node) detail::ThrowMissingKey();
    return static_cast<Entry*>(node)->value;
  }
  Node* Lookup(const KeyView& key) const {
    const std::size_t hash = detail::HashKey(key);
    Node* node = _table.Candidate(hash, nullptr);
    while (node && !(KeyOf(node) == key)) node = _table.Candidate(hash, node);
    return node;
  }

  detail::LinkedTable _table;
};

}  // namespace engine
