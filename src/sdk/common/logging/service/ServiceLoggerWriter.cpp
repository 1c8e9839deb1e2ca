#include "sdk/common/logging/service/ServiceLoggerWriter.h"

#include "sdk/common/executor/engine/CommonAppBehavior.h"
#include "sdk/common/logging/FormattingLogWriter.h"

namespace sdk {

namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Logging.ServiceLoggerWriter");
const Logger& EngineLog = LoggerManager::GetLogger("Engine");

constexpr const char* InternalLogCategoryPrefix = "Orvane.ServiceLoggerWriter";

struct LogRequest {
  void DescribeJson(JsonTable& table) { table.Member("context", context).Member("logs", logs); }

  Context context;
  std::vector<QueueEntry> logs;
};

LogLevel LevelOf(engine::LogType type) {
  if (type == engine::LogType::Info) return LogLevel::Info;
  return type == engine::LogType::Warning ? LogLevel::Warn : LogLevel::Error;
}

void CheckStatus(int status, size_t entries) {
  if (status == 400) {
    Log.Error(
        fmt::format("Log request was invalid! Dropping the {} records in the request.", entries));
  } else if (status != 200 && status != 201 && status != 204) {
    throw HttpServiceException(fmt::format("HTTP request returned {}!", status));
  }
}

}  // namespace

ServiceLoggerWriter::ServiceLoggerWriter(Options options, HttpServicePtr httpService,
                                         ExecutorPtr executor,
                                         std::shared_ptr<ICommonContext> context,
                                         ICommonAppBehavior& appBehavior)
    : _options(std::move(options)),
      _httpService(std::move(httpService)),
      _executor(std::move(executor)),
      _context(std::move(context)),
      _store(_options.cacheDir),
      _cache(_executor) {
  _cache.SetMaxSize(_options.maxQueueSize);
  _cache.pruneEvery = _options.maxQueueSize / 4;
  _cache.OnKeysDeleted.Add(this, &ServiceLoggerWriter::CacheKeyDelete);
  appBehavior.OnPause.Add(this, &ServiceLoggerWriter::PersistQueue);
  LoadCache();
  if (!_options.engineLogging) return;
  _engineListener = engine::Log::AddListener([this](engine::LogType type, const std::string& text) {
    if (text.starts_with(EngineLoggerWriter::LogTag)) return;
    _engineProtect.Execute([&] { CaptureEngineLog(type, text); });
  });
}

ServiceLoggerWriter::~ServiceLoggerWriter() {
  if (_engineListener) engine::Log::RemoveListener(*_engineListener);
  CancelTimers();
}

std::function<void()> ServiceLoggerWriter::Write(const LogInfo& info) {
  return engine::Bind(this, [this, info] { WriteImmediate(info); });
}

bool ServiceLoggerWriter::WriteImmediate(const LogInfo& info) {
  EnqueueEntry(QueueEntry::From(info));
  return true;
}

void ServiceLoggerWriter::LoadCache() {
  for (const Batch& batch : _store.Recover()) {
    if (batch.inFlight) {
      DoSendRequest(batch);
    } else {
      for (const QueueEntry& entry : batch.entries) _cache.Put(entry.Key(), entry);
    }
  }
  if (_cache.Count() == 0) return;
  _reflight = _inflight;
  ResetTimers();
}

void ServiceLoggerWriter::PersistQueue() {
  for (const QueueEntry& entry : _cache.Values()) _store.PersistLogEntry(entry);
}

void ServiceLoggerWriter::CaptureEngineLog(engine::LogType type, const std::string& text) {
  const auto info = _loggerManager->DoLogFilter(LogInfo(LevelOf(type), EngineLog.Category(), text));
  if (!info) return;
  _loggerManager->GetLogger(info->category);  // The filter may have named a new category.
  for (const LogWriterPtr& writer :
       _loggerManager->ShouldLog(info->level, info->category, info->site.methodName)) {
    if (writer.get() == this) WriteImmediate(*info);
  }
}

void ServiceLoggerWriter::EnqueueEntry(QueueEntry entry) {
  if (entry.Level < _options.minLogLevel) return;
  _protect.Execute([&] {
    if (std::optional<QueueEntry> first = _cache.TryGetValue(entry.Key())) {
      ++first->Count;
      first->Level = std::max(first->Level, entry.Level);
      entry = *first;
    }
    _cache.Put(entry.Key(), entry);
    ResetTimers();
  });
}

void ServiceLoggerWriter::ResetTimers() {
  if (_inflight) return;
  // The destructor cancels both timers.
  const auto send = [this] { _protect.Execute([this] { CheckSend(); }); };
  if (_minFuture) _minFuture.Cancel();
  _minFuture = _executor->Execute(_options.minLatency, send);
  if (!_maxFuture) _maxFuture = _executor->Execute(_options.maxLatency, send);
}

void ServiceLoggerWriter::CancelTimers() {
  if (const IFuture<> timer = std::exchange(_minFuture, {})) timer.Cancel();
  if (const IFuture<> timer = std::exchange(_maxFuture, {})) timer.Cancel();
}

void ServiceLoggerWriter::CheckSend() {
  CancelTimers();
  if (_inflight) {
    _reflight = true;
    return;
  }
  _options.retryBackoff->Reset();
  DoSendRequest({_store.CurrentDir(), _cache.Values()});

  const int pruned = _logsPruned;  // Emptying the queue is no prune.
  _cache.InvalidateAll();
  _logsPruned = pruned;
  _store.StartBatch();
}

void ServiceLoggerWriter::DoSendRequest(const Batch& batch) {
  _inflight = true;
  _store.MarkInFlight(batch.folder);
  LoggerManagerImpl::DisableLogging();

  const engine::Ref self(this);
  const auto retry = [self, batch](const Error& error) {
    if (!self) return;
    Log.Error("Error: " + error.Message());
    self->_executor->Execute(self->_options.retryBackoff->NextBackOff(),
                             engine::Bind(self, [self, batch] { self->DoSendRequest(batch); }));
  };
  CompletedFuture(*_executor)
      .Then([this] { return _context->GetContextFuture(); })
      .Then([self, batch](const Context& context) { return self->Post(batch.entries, context); })
      .Then([self, batch] { self->OnSent(batch.folder); })
      .Catch(retry)
      .Finally(LoggerManagerImpl::EnableLogging);
}

IFuture<> ServiceLoggerWriter::Post(std::vector<QueueEntry> entries, const Context& context) const {
  if (_logsPruned > 0) {
    entries.push_back({.Count = _logsPruned,
                       .Level = LogLevel::Error,
                       .Category = InternalLogCategoryPrefix,
                       .Message = "Cache maximum size exceeded, pruning oldest keys."});
  }
  const auto request =
      TypedHttpRequestBuilder<LogRequest>::Post(AddPathParts(_options.endpoint, {"logs", "submit"}))
          .Body(LogRequest{context, entries})
          .Timeout(_options.httpTimeout)
          .Build();
  return _httpService.Send(request).Then([count = entries.size()](const HttpResponsePtr& response) {
    CheckStatus(response->StatusCode, count);
  });
}

void ServiceLoggerWriter::OnSent(const std::string& folder) {
  _store.Discard(folder);
  _inflight = false;
  _logsPruned = 0;
  if (std::exchange(_reflight, false)) ResetTimers();
}

}  // namespace sdk
