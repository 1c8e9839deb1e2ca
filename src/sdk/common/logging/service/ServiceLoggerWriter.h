#pragma once

#include "engine/core/Log.h"
#include "sdk/common/cache/MemoryCache.h"
#include "sdk/common/context/ICommonContext.h"
#include "sdk/common/http/JsonHttpService.h"
#include "sdk/common/logging/service/LogBatchStore.h"
#include "sdk/common/utils/BackOff.h"

namespace sdk {

class ICommonAppBehavior;

/// Queues records, merging repeats, and posts them to the log service in batches: `minLatency`
/// after the last of a burst, and at most `maxLatency` after its first. A failed post is retried
/// without end. The queue is saved when the app pauses.
class ServiceLoggerWriter final : public engine::Object, public ILogWriterLoggerManager {
 public:
  struct Options {
    Uri endpoint;
    std::shared_ptr<IBackOff> retryBackoff;
    int httpTimeout = 0;  ///< These three in milliseconds.
    int minLatency = 0;
    int maxLatency = 0;
    int maxQueueSize = 0;
    std::string cacheDir;  ///< Empty for no persistence.
    LogLevel minLogLevel = LogLevel::Info;
    bool engineLogging = false;  ///< Whether the engine's own console lines are sent too.
  };

  ServiceLoggerWriter(Options options, HttpServicePtr httpService, ExecutorPtr executor,
                      std::shared_ptr<ICommonContext> context, ICommonAppBehavior& appBehavior);
  ~ServiceLoggerWriter() override;

  std::optional<std::string> Id() const override { return LogWriter::ServiceLogWriter; }
  void SetLoggerManager(LoggerManagerImpl& manager) override { _loggerManager = &manager; }
  std::function<void()> Write(const LogInfo& info) override;
  bool WriteImmediate(const LogInfo& info) override;
  /// Stops the timers; the queue is neither sent nor saved.
  void Dispose() { CancelTimers(); }

 private:
  using Batch = LogBatchStore::Batch;

  void LoadCache();
  void PersistQueue();
  void CaptureEngineLog(engine::LogType type, const std::string& text);
  void EnqueueEntry(QueueEntry entry);
  void ResetTimers();
  void CancelTimers();
  void CheckSend();
  void DoSendRequest(const Batch& batch);
  IFuture<> Post(std::vector<QueueEntry> entries, const Context& context) const;
  void OnSent(const std::string& folder);
  void CacheKeyDelete() { ++_logsPruned; }

  Options _options;
  JsonHttpService _httpService;
  ExecutorPtr _executor;
  std::shared_ptr<ICommonContext> _context;
  LoggerManagerImpl* _loggerManager = &LoggerManager::Instance();
  LogBatchStore _store;
  MemoryCache<std::string, QueueEntry> _cache;
  IFuture<> _minFuture;
  IFuture<> _maxFuture;
  ReentranceProtect _protect;
  ReentranceProtect _engineProtect;
  std::optional<int> _engineListener;
  int _logsPruned = 0;     ///< Prunes of the queue since the last successful post.
  bool _inflight = false;  ///< Through the retries too.
  bool _reflight = false;  ///< A send came due during the flight.
};

}  // namespace sdk
