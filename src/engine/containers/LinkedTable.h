#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::detail {

/// The untyped core of OrderedMap and OrderedSet: nodes linked in insertion order and, once there
/// are more than a handful, indexed by hash. It does not own the nodes.
class LinkedTable {
 public:
  struct Node {
    Node* previous = nullptr;
    Node* next = nullptr;
    Node* nextInBucket = nullptr;
    std::size_t hash = 0;
  };

  Node* First() const { return _first; }
  Node* Last() const { return _last; }
  std::size_t Size() const { return _size; }

  /// The next node with this hash after `after`, or the first one when `after` is null.
  Node* Candidate(std::size_t hash, const Node* after) const;
  void Append(Node* node, std::size_t hash);
  void Unlink(Node* node);
  /// Empties the table and returns the former first node, for the caller to free the chain.
  Node* Release();
  void Swap(LinkedTable& other) noexcept;

 private:
  std::size_t BucketOf(std::size_t hash) const;
  void Index(Node* node);

  Node* _first = nullptr;
  Node* _last = nullptr;
  std::size_t _size = 0;
  std::vector<Node*> _buckets;
};

[[noreturn]] void ThrowMissingKey();

/// Text keys are looked up by view, so that a literal costs no allocation.
template <class Key>
using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

/// A key without a std::hash still works; it is searched for linearly.
template <class Key>
std::size_t HashKey(const Key& key) {
  if constexpr (std::is_default_constructible_v<std::hash<Key>>) {
    return std::hash<Key>{}(key);
  } else {
    return 0;
  }
}

template <class Value>
struct LinkedEntry : LinkedTable::Node {
  template <class... Args>
  explicit LinkedEntry(Args&&... args) : value(static_cast<Args&&>(args)...) {}

  Value value;
};

/// The entries of an OrderedMap or an OrderedSet: a LinkedTable that owns its nodes. Each node
/// holds a `Value`, which is the `Key` itself or a pair whose first is the key.
template <class Key, class Value = Key>
class LinkedEntries {
 public:
  using Node = LinkedTable::Node;

  LinkedEntries() = default;
  LinkedEntries(const LinkedEntries&) = delete;
  LinkedEntries& operator=(const LinkedEntries&) = delete;
  ~LinkedEntries() { Clear(); }

  Node* First() const { return _table.First(); }
  Node* Last() const { return _table.Last(); }
  std::size_t Size() const { return _table.Size(); }

  /// Throws std::out_of_range for no node.
  static Value& ValueOf(Node* node) {
    if (!node) ThrowMissingKey();
    return static_cast<LinkedEntry<Value>*>(node)->value;
  }
  static const Key& KeyOf(Node* node) {
    if constexpr (std::is_same_v<Key, Value>) {
      return ValueOf(node);
    } else {
      return ValueOf(node).first;
    }
  }

  Node* Lookup(const KeyView<Key>& key) const { return Lookup(key, HashKey(key)); }
  /// The same for a key whose `HashKey` the caller has, so that adding it after costs no second.
  Node* Lookup(const KeyView<Key>& key, std::size_t hash) const {
    Node* node = _table.Candidate(hash, nullptr);
    while (node && !(KeyOf(node) == key)) node = _table.Candidate(hash, node);
    return node;
  }
  /// Adds a node holding `Value(args...)` for a key of that hash; the caller has made sure that
  /// the key is not there yet.
  template <class... Args>
  Node* Append(std::size_t hash, Args&&... args) {
    Node* node = new LinkedEntry<Value>(static_cast<Args&&>(args)...);
    _table.Append(node, hash);
    return node;
  }
  /// Adds a copy of each of `other`'s nodes, keeping their hashes; this table has none of its keys.
  void AppendCopies(const LinkedEntries& other) {
    for (Node* node = other.First(); node; node = node->next) Append(node->hash, ValueOf(node));
  }
  /// Returns the node that followed.
  Node* Erase(Node* node) {
    Node* next = node->next;
    _table.Unlink(node);
    delete static_cast<LinkedEntry<Value>*>(node);
    return next;
  }
  std::size_t EraseKey(const KeyView<Key>& key) {
    Node* node = Lookup(key);
    if (!node) return 0;
    Erase(node);
    return 1;
  }
  /// Erases each node whose value `matches`, which is given the value as `View&`.
  template <class View, class Predicate>
  void EraseIf(Predicate& matches) {
    for (Node* node = First(); node;)
      node = matches(static_cast<View&>(ValueOf(node))) ? Erase(node) : node->next;
  }
  void Clear() {
    Node* node = _table.Release();
    while (node) delete static_cast<LinkedEntry<Value>*>(std::exchange(node, node->next));
  }
  void Swap(LinkedEntries& other) noexcept { _table.Swap(other._table); }

 private:
  LinkedTable _table;
};

template <class Value>
struct LinkedIterator {
  using iterator_category = std::forward_iterator_tag;
  using difference_type = std::ptrdiff_t;
  using value_type = std::remove_const_t<Value>;
  using pointer = Value*;
  using reference = Value&;

  Value& operator*() const { return static_cast<LinkedEntry<value_type>*>(node)->value; }
  Value* operator->() const { return &**this; }
  LinkedIterator& operator++() {
    node = node->next;
    return *this;
  }
  LinkedIterator operator++(int) {
    const LinkedIterator before = *this;
    node = node->next;
    return before;
  }
  bool operator==(const LinkedIterator& other) const { return node == other.node; }
  operator LinkedIterator<const Value>() const
    requires(!std::is_const_v<Value>)
  {
    return {node};
  }

  LinkedTable::Node* node = nullptr;
};

}  // namespace engine::detail
