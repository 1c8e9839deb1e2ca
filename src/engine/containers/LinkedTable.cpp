/*
 * Keeps nodes in one doubly linked list and, once it has grown enough, also in hash buckets
 * chained through the same nodes. Append links a node before indexing it, so a rebuild that walks
 * the list picks it up too. Empty `_buckets` means unindexed, and each method that searches or
 * unlinks checks for that first.
 */
#include "engine/containers/LinkedTable.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace engine::detail {
namespace {

/// Up to this many nodes, walking the list beats keeping buckets.
constexpr std::size_t kUnindexedLimit = 8;

}  // namespace

LinkedTable::Node* LinkedTable::Candidate(std::size_t hash, const Node* after) const {
  if (_buckets.empty()) {
    Node* node = after ? after->next : _first;
    while (node && node->hash != hash) node = node->next;
    return node;
  }
  Node* node = after ? after->nextInBucket : _buckets[BucketOf(hash)];
  while (node && node->hash != hash) node = node->nextInBucket;
  return node;
}

void LinkedTable::Append(Node* node, std::size_t hash) {
  node->hash = hash;
  node->previous = _last;
  (_last ? _last->next : _first) = node;
  _last = node;
  ++_size;

  if (_size <= _buckets.size()) {
    Index(node);
  } else if (_size > kUnindexedLimit) {
    // The ninth node makes 32 buckets (18 rounded up), and the 33rd makes 128. BucketOf's mask
    // needs the power of two.
    _buckets.assign(std::bit_ceil(_size * 2), nullptr);
    for (Node* each = _first; each; each = each->next) Index(each);
  }
}

void LinkedTable::Unlink(Node* node) {
  (node->previous ? node->previous->next : _first) = node->next;
  (node->next ? node->next->previous : _last) = node->previous;
  --_size;
  if (_buckets.empty()) return;

  // Walks the links rather than the nodes, so removing a bucket's head needs no special case.
  Node** link = &_buckets[BucketOf(node->hash)];
  while (*link != node) link = &(*link)->nextInBucket;
  *link = node->nextInBucket;
}

LinkedTable::Node* LinkedTable::Release() {
  _buckets.clear();
  _size = 0;
  _last = nullptr;
  return std::exchange(_first, nullptr);
}

void LinkedTable::Swap(LinkedTable& other) noexcept {
  std::swap(_first, other._first);
  std::swap(_last, other._last);
  std::swap(_size, other._size);
  _buckets.swap(other._buckets);
}

std::size_t LinkedTable::BucketOf(std::size_t hash) const {
  // Integers and pointers hash to themselves, so their bits are spread first.
  constexpr std::size_t kGoldenRatio = 0x9E3779B97F4A7C15;
  return ((hash * kGoldenRatio) >> 32) & (_buckets.size() - 1);
}

void LinkedTable::Index(Node* node) {
  // The newest node heads its bucket, so bucket order is not insertion order.
  node->nextInBucket = std::exchange(_buckets[BucketOf(node->hash)], node);
}

void ThrowMissingKey() { throw std::out_of_range("The given key is not in the map"); }

}  // namespace engine::detail
