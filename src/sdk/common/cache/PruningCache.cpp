#include "sdk/common/cache/PruningCache.h"

#include "sdk/common/logging/LoggerManager.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

void PruningCache::Dispose() {
  _disposed = true;
  ResetPruneJob();
}

void PruningCache::SetMaxSize(int entries) {
  _maxSize = entries;
  OnLimitChanged();
}

void PruningCache::SetMaxUnsignedBytes(uint64_t bytes) {
  _maxBytes = bytes;
  OnLimitChanged();
}

void PruningCache::SetMaxAge(std::optional<engine::TimeSpan> age) {
  _maxAge = age;
  OnLimitChanged();
}

void PruningCache::SetPruneFrequency(engine::TimeSpan frequency) {
  _pruneFrequency = frequency;
  ResetPruneJob();
}

void PruningCache::StartPruneJob(std::optional<int64_t> firstDelayMs) {
  if (_disposed || !executor) return;
  // The destructor cancels the pending run, so neither closure outlives the cache.
  _pruneFuture =
      executor->Execute(firstDelayMs.value_or(WholeMillis(_pruneFrequency)), [this] { Prune(); });
  _pruneFuture.Finally([this] { StartPruneJob(); });
}

void PruningCache::ResetPruneJob() {
  // Cancelling runs the final action, which stores the next run in `_pruneFuture`.
  if (const IFuture<> pending = std::exchange(_pruneFuture, {})) pending.Cancel();
}

void detail::LogMemoryPrune(std::string_view stage, size_t entries) {
  const Logger& log = LoggerManager::GetLogger("Orvane.CommonSdk.Collections.MemoryCache");
  if (!log.IsDebugEnabled("Prune")) return;
  log.Debug(fmt::format("Cache prune {} with {} elements.", stage, entries), false,
            CallSite("Prune"));
}

}  // namespace sdk
