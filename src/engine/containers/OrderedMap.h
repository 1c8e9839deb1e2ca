/*
 * Maps keys to values by pairing a lookup with an append at the end of a linked list. Adding
 * methods hash the key once, look it up with that hash and append only if it is absent, which is
 * what keeps keys unique. Nodes never move in memory, so growth leaves references intact. A null
 * node stands for both "not found" and the end of iteration.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/containers/LinkedTable.h"

namespace engine {

/// A hash map that iterates in insertion order. References and iterators stay valid until their
/// own entry is erased. `Value` may be incomplete where the map is only declared.
template <class Key, class Value>
class OrderedMap {
  using KeyView = detail::KeyView<Key>;

 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = detail::LinkedIterator<value_type>;
  using const_iterator = detail::LinkedIterator<const value_type>;

  OrderedMap() = default;
  // Of entries with equal keys, the first is kept and the later ones are dropped.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) insert(entry);
  }
  OrderedMap(const OrderedMap& other) { _entries.AppendCopies(other._entries); }
  // Swapping with this still empty map leaves `other` empty and usable.
  OrderedMap(OrderedMap&& other) noexcept { _entries.Swap(other._entries); }
  // `other` is taken by value, so the copy or move is done before anything here changes. The old
  // entries leave with the parameter, and assigning a map to itself works.
  OrderedMap& operator=(OrderedMap other) noexcept {
    _entries.Swap(other._entries);
    return *this;
  }

  iterator begin() { return {_entries.First()}; }
  iterator end() { return {}; }
  const_iterator begin() const { return {_entries.First()}; }
  const_iterator end() const { return {}; }
  std::size_t size() const { return _entries.Size(); }
  bool empty() const { return size() == 0; }
  // Throws std::out_of_range on an empty map, as does `back`, because ValueOf rejects a null node.
  const value_type& front() const { return ValueOf(_entries.First()); }
  const value_type& back() const { return ValueOf(_entries.Last()); }

  iterator find(const KeyView& key) { return {Lookup(key)}; }
  const_iterator find(const KeyView& key) const { return {Lookup(key)}; }
  bool contains(const KeyView& key) const { return Lookup(key) != nullptr; }
  std::size_t count(const KeyView& key) const { return contains(key) ? 1 : 0; }
  /// Throws std::out_of_range when the key is absent.
  Value& at(const KeyView& key) { return ValueOf(Lookup(key)).second; }
  const Value& at(const KeyView& key) const { return ValueOf(Lookup(key)).second; }
  // An absent key is added at the end with a value-initialised `Value`, so reading a missing count
  // gives 0 but also grows the map.
  Value& operator[](const KeyView& key) { return try_emplace(key).first->second; }

  /// The key's value, or null.
  Value* Find(const KeyView& key) {
    Node* node = Lookup(key);
    return node ? &ValueOf(node).second : nullptr;
  }
  const Value* Find(const KeyView& key) const {
    Node* node = Lookup(key);
    return node ? &ValueOf(node).second : nullptr;
  }
  // Returns a copy, so changing the result does not change the map.
  Value GetOr(const KeyView& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const value_type& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const value_type& entry : *this) values.push_back(entry.second);
    return values;
  }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const KeyView& key, Args&&... args) {
    const std::size_t hash = detail::HashKey(key);
    if (Node* node = _entries.Lookup(key, hash)) return {{node}, false};
    // `Key(key)` turns a text view into an owned string. `args` are used only here, so a moved
    // argument is left untouched when the key exists.
    return {{_entries.Append(hash, Key(key), Value(std::forward<Args>(args)...))}, true};
  }
  std::pair<iterator, bool> emplace(const KeyView& key, Value value) {
    return try_emplace(key, std::move(value));
  }
  std::pair<iterator, bool> insert(const value_type& entry) {
    return try_emplace(entry.first, entry.second);
  }
  /// An existing key keeps its place in the order.
  std::pair<iterator, bool> insert_or_assign(const KeyView& key, Value value) {
    const std::size_t hash = detail::HashKey(key);
    if (Node* node = _entries.Lookup(key, hash)) {
      // Assigns inside the existing node, so references to the value stay valid and see the new
      // one.
      ValueOf(node).second = std::move(value);
      return {{node}, false};
    }
    return {{_entries.Append(hash, Key(key), std::move(value))}, true};
  }

  // Returns the entry after the erased one, for erasing while looping. `position` must not be
  // `end()`, whose node is null.
  iterator erase(const_iterator position) { return {_entries.Erase(position.node)}; }
  std::size_t erase(const KeyView& key) { return _entries.EraseKey(key); }
  template <class Predicate>
  void EraseIf(Predicate matches) {
    // The predicate may change an entry's value but not its key, which is const in `value_type`.
    _entries.template EraseIf<value_type>(matches);
  }
  void clear() { _entries.Clear(); }

 private:
  using Entries = detail::LinkedEntries<Key, value_type>;
  using Node = typename Entries::Node;

  static value_type& ValueOf(Node* node) { return Entries::ValueOf(node); }
  Node* Lookup(const KeyView& key) const { return _entries.Lookup(key); }

  Entries _entries;
};

}  // namespace engine
