#pragma once

#include <any>
#include <map>
#include "sdk/common/collections/StorageDictionary.h"

namespace sdk {

/// A first-in-first-out queue, stored as one JSON array and so meant for few items.
/// Reading an empty queue gives a default `T`.
template <class T>
class StorageQueue {
 public:
  StorageQueue(std::shared_ptr<IStorageDictionary> storage, std::string queueId)
      : _storage(std::move(storage)), _queueId(std::move(queueId)) {}

  void Enqueue(T item) {
    std::vector<T> items = Items();
    items.push_back(std::move(item));
    _storage->AddObject(_queueId, items);
  }

  T Dequeue() {
    std::vector<T> items = Items();
    if (items.empty()) return T{};
    T first = std::move(items.front());
    items.erase(items.begin());
    _storage->AddObject(_queueId, items);
    return first;
  }

  T Peek() const {
    const std::vector<T> items = Items();
    return items.empty() ? T{} : items.front();
  }

  void Clear() { _storage->Remove(_queueId); }

 private:
  std::vector<T> Items() const { return _storage->GetObject<std::vector<T>>(_queueId); }

  std::shared_ptr<IStorageDictionary> _storage;
  std::string _queueId;
};

/// Named queues that share one storage dictionary.
class StorageQueueCache {
 public:
  explicit StorageQueueCache(IStorageDictionaryFactory& factory)
      : _storage(factory.Create("Orvane.CommonSdk.Collections.StorageQueueCache")) {}

  /// The same object for the same id; null when that was made for another item type.
  template <class T>
  std::shared_ptr<StorageQueue<T>> Get(const std::string& queueId) {
    std::any& queue = _cache[queueId];
    if (!queue.has_value()) queue = std::make_shared<StorageQueue<T>>(_storage, queueId);
    const auto* typed = std::any_cast<std::shared_ptr<StorageQueue<T>>>(&queue);
    return typed ? *typed : nullptr;
  }

 private:
  std::shared_ptr<IStorageDictionary> _storage;
  std::map<std::string, std::any> _cache;
};

template <class T>
using IQueue = StorageQueue<T>;
using IQueueCache = StorageQueueCache;

}  // namespace sdk
