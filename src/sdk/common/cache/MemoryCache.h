#pragma once

#include "engine/containers/OrderedMap.h"
#include "engine/core/Event.h"
#include "sdk/common/cache/PruningCache.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

template <class EntryKey, class EntryValue>
struct CacheEntry {
  EntryKey Key{};
  EntryValue Value{};
  int64_t Expiration = 0;  ///< Milliseconds since 1970.
};

/// A cache in memory, ordered by last write. Its limits apply only when it prunes: periodically if
/// it was given an executor, and on every `pruneEvery`-th call. The oldest write goes first.
template <class Key, class Value>
class MemoryCache final : public ICache<Key, Value>, public PruningCache {
 public:
  using Entry = CacheEntry<Key, Value>;

  explicit MemoryCache(ExecutorPtr pruneExecutor = nullptr, ClockPtr timeFunctions = nullptr)
      : PruningCache(std::move(pruneExecutor)),
        _clock(timeFunctions ? timeFunctions : TimeFunctions::Instance()) {
    StartPruneJob();
  }

  void Put(const Key& key, Value value) override {
    const int64_t expiration = MaxAge() ? _clock->CurrentTimeMillis() + WholeMillis(*MaxAge())
                                        : std::numeric_limits<int64_t>::max();
    Remove(key);
    if (ValueSizer) _currentMemory += ValueSizer(value);
    _entries[key] = Entry{key, std::move(value), expiration};
    CountedPrune();
  }

  Value Get(const Key& key) override {
    if (MaxAge()) CountedPrune();
    if (const Entry* entry = _entries.Find(key)) return entry->Value;
    if (!ValueProvider) return Value{};
    Value provided = ValueProvider(key);
    Put(key, provided);
    return provided;
  }

  bool ContainsKey(const Key& key) override {
    if (MaxAge()) CountedPrune();
    return _entries.contains(key);
  }

  int Count() override {
    CountedPrune();
    return static_cast<int>(_entries.size());
  }

  void Invalidate(const Key& key) override {
    if (Remove(key)) OnKeysDeleted({key});
  }

  void InvalidateAll() override {
    _currentMemory = 0;
    OnKeysDeleted(std::exchange(_entries, {}).Keys());
  }

  void Prune() override {
    _pruneCount = 0;
    detail::LogMemoryPrune("starting", _entries.size());
    const int64_t now = _clock->CurrentTimeMillis();
    std::vector<Key> removed;
    while (!_entries.empty() && (_entries.front().second.Expiration < now || IsOverfull())) {
      Remove(removed.emplace_back(_entries.front().first));
    }
    if (!removed.empty()) OnKeysDeleted(removed);
    detail::LogMemoryPrune("completed", _entries.size());
  }

  /// Oldest write first.
  std::vector<Entry> Entries() {
    CountedPrune();
    return _entries.Values();
  }
  std::vector<Value> Values() {
    std::vector<Value> values;
    for (Entry& entry : Entries()) values.push_back(std::move(entry.Value));
    return values;
  }

  engine::Event<const std::vector<Key>&> OnKeysDeleted;
  std::function<Value(const Key&)> ValueProvider;   ///< Fills a miss in `Get`.
  std::function<int64_t(const Value&)> ValueSizer;  ///< Without it the byte limit does nothing.
  int pruneEvery = 50;

 private:
  bool IsOverfull() const {
    return (MaxSize() > 0 && std::ssize(_entries) > MaxSize()) ||
           (MaxUnsignedBytes() != 0 && _currentMemory > MaxUnsignedBytes());
  }

  bool Remove(const Key& key) {
    const Entry* entry = _entries.Find(key);
    if (entry && ValueSizer) _currentMemory -= ValueSizer(entry->Value);
    return _entries.erase(key) > 0;
  }

  void CountedPrune() {
    if (++_pruneCount < pruneEvery) return;
    ResetPruneJob();
    Prune();
  }

  ClockPtr _clock;
  engine::OrderedMap<Key, Entry> _entries;
  uint64_t _currentMemory = 0;
  int _pruneCount = 0;
};

}  // namespace sdk
