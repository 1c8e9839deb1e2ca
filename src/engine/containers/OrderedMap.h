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
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) insert(entry);
  }
  OrderedMap(const OrderedMap& other) {
    for (const value_type& entry : other) insert(entry);
  }
  OrderedMap(OrderedMap&& other) noexcept { _table.Swap(other._table); }
  OrderedMap& operator=(OrderedMap other) noexcept {
    _table.Swap(other._table);
    return *this;
  }
  ~OrderedMap() { clear(); }

  iterator begin() { return {_table.First()}; }
  iterator end() { return {}; }
  const_iterator begin() const { return {_table.First()}; }
  const_iterator end() const { return {}; }
  std::size_t size() const { return _table.Size(); }
  bool empty() const { return size() == 0; }
  const value_type& front() const { return ValueOf(_table.First()); }
  const value_type& back() const { return ValueOf(_table.Last()); }

  iterator find(const KeyView& key) { return {Lookup(key)}; }
  const_iterator find(const KeyView& key) const { return {Lookup(key)}; }
  bool contains(const KeyView& key) const { return Lookup(key) != nullptr; }
  std::size_t count(const KeyView& key) const { return contains(key) ? 1 : 0; }
  /// Throws std::out_of_range when the key is absent.
  Value& at(const KeyView& key) { return ValueOf(Lookup(key)).second; }
  const Value& at(const KeyView& key) const { return ValueOf(Lookup(key)).second; }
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
    if (Node* node = Lookup(key)) return {{node}, false};
    Node* node = new Entry(Key(key), Value(std::forward<Args>(args)...));
    _table.Append(node, detail::HashKey(key));
    return {{node}, true};
  }
  std::pair<iterator, bool> emplace(const KeyView& key, Value value) {
    return try_emplace(key, std::move(value));
  }
  std::pair<iterator, bool> insert(const value_type& entry) {
    return try_emplace(entry.first, entry.second);
  }
  /// An existing key keeps its place in the order.
  std::pair<iterator, bool> insert_or_assign(const KeyView& key, Value value) {
    Node* node = Lookup(key);
    if (!node) return try_emplace(key, std::move(value));
    ValueOf(node).second = std::move(value);
    return {{node}, false};
  }

  iterator erase(const_iterator position) {
    Node* next = position.node->next;
    _table.Unlink(position.node);
    delete static_cast<Entry*>(position.node);
    return {next};
  }
  std::size_t erase(const KeyView& key) {
    Node* node = Lookup(key);
    if (!node) return 0;
    erase(const_iterator{node});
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
  using Entry = detail::LinkedEntry<value_type>;

  static value_type& ValueOf(Node* node) {
    if (!node) detail::ThrowMissingKey();
    return static_cast<Entry*>(node)->value;
  }
  Node* Lookup(const KeyView& key) const {
    const std::size_t hash = detail::HashKey(key);
    Node* node = _table.Candidate(hash, nullptr);
    while (node && !(ValueOf(node).first == key)) node = _table.Candidate(hash, node);
    return node;
  }

  detail::LinkedTable _table;
};

}  // namespace engine
