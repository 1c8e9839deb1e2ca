#pragma once

#include <compare>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

namespace quillmoor {

/// A sorted map kept as a height-balanced search tree. Iterating yields the values in key order.
/// Parent links let every operation run without recursion.
template <class TKey, class TValue>
class AvlTree {
 public:
  /// Negative, zero or positive for less, equal and greater.
  using Comparer = std::function<int(const TKey&, const TKey&)>;

  struct AvlNode {
    TKey Key;
    TValue Value;
    AvlNode* Parent = nullptr;
    std::unique_ptr<AvlNode> Left{};
    std::unique_ptr<AvlNode> Right{};
    int Balance = 0;  ///< Height of the left subtree minus that of the right.
  };

  /// Walks the nodes in key order along the parent links.
  class AvlNodeEnumerator {
   public:
    explicit AvlNodeEnumerator(const AvlNode* root) : _current(root ? Leftmost(root) : nullptr) {}

    const TValue& operator*() const { return _current->Value; }
    bool operator==(std::default_sentinel_t) const { return !_current; }

    AvlNodeEnumerator& operator++() {
      if (_current->Right) {
        _current = Leftmost(_current->Right.get());
        return *this;
      }
      while (_current->Parent && !IsLeftChild(_current)) _current = _current->Parent;
      _current = _current->Parent;
      return *this;
    }

   private:
    const AvlNode* _current;
  };

  AvlTree() : AvlTree([](const TKey& a, const TKey& b) { return a < b ? -1 : b < a ? 1 : 0; }) {}
  explicit AvlTree(Comparer comparer) : _comparer(std::move(comparer)) {}

  /// Adds the pair, or replaces the value of an equal key.
  void Insert(TKey key, TValue value) {
    AvlNode* parent = nullptr;
    Link* link = &_root;
    while (*link) {
      parent = link->get();
      const int order = _comparer(key, parent->Key);
      if (order == 0) {
        parent->Value = std::move(value);
        return;
      }
      link = order < 0 ? &parent->Left : &parent->Right;
    }
    *link = std::make_unique<AvlNode>(AvlNode{std::move(key), std::move(value), parent});
    if (parent) BalanceAfterInsertion(parent, link == &parent->Left ? 1 : -1);
  }

  bool Delete(const TKey& key) {
    AvlNode* node = Find(key);
    if (!node) return false;
    if (node->Left && node->Right) {
      AvlNode* successor = Leftmost(node->Right.get());
      node->Key = std::move(successor->Key);
      node->Value = std::move(successor->Value);
      node = successor;
    }
    AvlNode* parent = node->Parent;
    const int change = parent && IsLeftChild(node) ? -1 : 1;
    Replace(node, std::move(node->Left ? node->Left : node->Right));
    if (parent) BalanceAfterDeletion(parent, change);
    return true;
  }

  std::optional<TValue> Search(const TKey& key) const {
    const AvlNode* node = Find(key);
    return node ? std::optional<TValue>(node->Value) : std::nullopt;
  }

  void Clear() { _root.reset(); }
  const AvlNode* Root() const { return _root.get(); }
  AvlNodeEnumerator begin() const { return AvlNodeEnumerator(_root.get()); }
  std::default_sentinel_t end() const { return {}; }

 private:
  using Link = std::unique_ptr<AvlNode>;
  using Side = Link AvlNode::*;

  template <class Node>
  static Node* Leftmost(Node* node) {
    while (node->Left) node = node->Left.get();
    return node;
  }

  static bool IsLeftChild(const AvlNode* node) { return node->Parent->Left.get() == node; }

  Link& LinkTo(AvlNode* node) {
    if (!node->Parent) return _root;
    return IsLeftChild(node) ? node->Parent->Left : node->Parent->Right;
  }

  AvlNode* Find(const TKey& key) const {
    AvlNode* node = _root.get();
    while (node) {
      const int order = _comparer(key, node->Key);
      if (order == 0) break;
      node = (order < 0 ? node->Left : node->Right).get();
    }
    return node;
  }

  /// Drops `node` and puts its only child, if any, in its place.
  void Replace(AvlNode* node, Link child) {
    if (child) child->Parent = node->Parent;
    LinkTo(node) = std::move(child);
  }

  void BalanceAfterInsertion(AvlNode* node, int change) {
    while (true) {
      node->Balance += change;
      if (node->Balance == 0) return;
      if (node->Balance == 2 || node->Balance == -2) {
        Rebalance(node);
        return;
      }
      if (!node->Parent) return;
      change = IsLeftChild(node) ? 1 : -1;
      node = node->Parent;
    }
  }

  void BalanceAfterDeletion(AvlNode* node, int change) {
    while (true) {
      node->Balance += change;
      if (node->Balance == 2 || node->Balance == -2) node = Rebalance(node);
      // A subtree that leans to one side has kept its height.
      if (node->Balance != 0 || !node->Parent) return;
      change = IsLeftChild(node) ? -1 : 1;
      node = node->Parent;
    }
  }

  /// Mends a balance of 2 or -2 and returns the new top of the subtree.
  AvlNode* Rebalance(AvlNode* node) {
    if (node->Balance > 0) {
      return node->Left->Balance < 0 ? RotateLeftRight(node) : RotateRight(node);
    }
    return node->Right->Balance > 0 ? RotateRightLeft(node) : RotateLeft(node);
  }

  AvlNode* RotateLeft(AvlNode* node) {
    AvlNode* top = Lift(node, &AvlNode::Right, &AvlNode::Left);
    node->Balance += 1 - std::min(top->Balance, 0);
    top->Balance += 1 + std::max(node->Balance, 0);
    return top;
  }

  AvlNode* RotateRight(AvlNode* node) {
    AvlNode* top = Lift(node, &AvlNode::Left, &AvlNode::Right);
    node->Balance -= 1 + std::max(top->Balance, 0);
    top->Balance -= 1 - std::min(node->Balance, 0);
    return top;
  }

  AvlNode* RotateLeftRight(AvlNode* node) {
    RotateLeft(node->Left.get());
    return RotateRight(node);
  }

  AvlNode* RotateRightLeft(AvlNode* node) {
    RotateRight(node->Right.get());
    return RotateLeft(node);
  }

  /// Makes the child on the `rising` side the top of the subtree, with `node` on its other side.
  AvlNode* Lift(AvlNode* node, Side rising, Side other) {
    Link& link = LinkTo(node);
    Link child = std::move(node->*rising);
    AvlNode* top = child.get();
    node->*rising = std::move(top->*other);
    if (node->*rising) (node->*rising)->Parent = node;
    top->Parent = node->Parent;
    node->Parent = top;
    top->*other = std::move(link);
    link = std::move(child);
    return top;
  }

  Comparer _comparer;
  Link _root;
};

}  // namespace quillmoor
