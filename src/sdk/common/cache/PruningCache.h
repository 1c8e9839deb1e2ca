#pragma once

#include <optional>
#include "engine/time/TimeSpan.h"
#include "sdk/common/executor/IExecutor.h"

namespace sdk {

/// A keyed store that removes entries by itself.
template <class Key, class Value>
class ICache {
 public:
  virtual ~ICache() = default;

  virtual void Put(const Key& key, Value value) = 0;
  /// The stored value, or a default one.
  virtual Value Get(const Key& key) = 0;
  virtual bool ContainsKey(const Key& key) = 0;
  virtual int Count() = 0;
  virtual void Invalidate(const Key& key) = 0;
  virtual void InvalidateAll() = 0;

  std::optional<Value> TryGetValue(const Key& key) {
    return ContainsKey(key) ? std::optional(Get(key)) : std::nullopt;
  }
};

/// A cache's three limits, and the job that enforces them from time to time on an executor.
/// A size of 0, or no age, means no limit.
class PruningCache {
 public:
  explicit PruningCache(ExecutorPtr pruneExecutor) : executor(std::move(pruneExecutor)) {}
  PruningCache(const PruningCache&) = delete;
  PruningCache& operator=(const PruningCache&) = delete;
  virtual ~PruningCache() { Dispose(); }

  virtual void Prune() = 0;
  /// Ends the periodic pruning; the cache stays usable.
  void Dispose();

  int MaxSize() const { return _maxSize; }
  uint64_t MaxUnsignedBytes() const { return _maxBytes; }
  int64_t MaxBytes() const { return static_cast<int64_t>(_maxBytes); }
  std::optional<engine::TimeSpan> MaxAge() const { return _maxAge; }
  void SetMaxSize(int entries);
  void SetMaxUnsignedBytes(uint64_t bytes);
  void SetMaxBytes(int64_t bytes) { SetMaxUnsignedBytes(static_cast<uint64_t>(bytes)); }
  void SetMaxAge(std::optional<engine::TimeSpan> age);
  void SetPruneFrequency(engine::TimeSpan frequency);

  ExecutorPtr executor;  ///< Setting it neither starts nor stops the job.

 protected:
  /// Every run, however it ends, schedules the next a full period later.
  void StartPruneJob(std::optional<int64_t> firstDelayMs = std::nullopt);
  /// Restarts the period, if the job is running.
  void ResetPruneJob();
  virtual void OnLimitChanged() {}

 private:
  int _maxSize = 0;
  uint64_t _maxBytes = 0;
  std::optional<engine::TimeSpan> _maxAge;
  engine::TimeSpan _pruneFrequency{0, 5, 0};
  IFuture<> _pruneFuture;
  bool _disposed = false;
};

namespace detail {
void LogMemoryPrune(std::string_view stage, size_t entries);
}

}  // namespace sdk
