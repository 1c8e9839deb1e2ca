#pragma once

#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/analytics/transport/MessageBoxQueue.h"
#include "sdk/analytics/transport/MessageStore.h"
#include "sdk/common/executor/IExecutor.h"
#include "sdk/common/http/IHttpService.h"

namespace sdk::analytics {

/// Batches encoded events into boxes and uploads those one at a time. A box that fails goes to the
/// back of the queue and waits for the next upload to be started.
class AnalyticsSender final : public engine::Object {
 public:
  engine::Event<const MessageBoxPtr&> OnMessageBoxQueued;
  engine::Event<const Error&, const std::string&> OnSenderError;
  /// Asks the collector not to keep the address that later boxes come from.
  bool MaskIpAddress = false;

  /// Starts on the boxes that an earlier run left.
  AnalyticsSender(std::shared_ptr<MessageBoxQueue> queue,
                  std::shared_ptr<MessageStore> messageStore, ExecutorPtr executor,
                  std::shared_ptr<AnalyticsStatus> status, HttpServicePtr httpService,
                  const AnalyticsSettings& settings);

  void SendEvent(const event::UUID& eventId, std::string bytes, const event::RecordSchema& schema);
  /// Closes the batch and uploads. With `requeue` it uploads even when the batch is empty.
  void PrepareMessageBox(bool requeue);
  void TrySendNextMessageBox();
  void Dispose();

 private:
  void Queue(const event::UUID& eventId, std::string bytes, const event::RecordSchema& schema);
  void StartTimer(IFuture<>& timer, int milliseconds);
  void CancelTimers();
  void OnAnswer(const MessageBoxPtr& box, int status);
  void OnFailure(const MessageBoxPtr& box, const Error& error);

  std::shared_ptr<MessageBoxQueue> _queue;
  std::shared_ptr<MessageStore> _messageStore;
  ExecutorPtr _executor;
  std::shared_ptr<AnalyticsStatus> _status;
  HttpServicePtr _httpService;
  Uri _endpointUri;
  AnalyticsCollectorMode _mode;
  uint64_t _maxMessageBoxBytes;
  int _idleSendTimeoutMs, _maxTimeBetweenSendMs;
  IFuture<> _idleTimerTask, _maxTimerTask;
  bool _disposed = false;
};

/// The content type of an encoded record.
std::string ContentTypeOf(const event::RecordSchema& schema);

}  // namespace sdk::analytics
