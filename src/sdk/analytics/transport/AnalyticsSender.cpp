/*
 * Collects encoded events in the message store, closes them into boxes and posts the box at the
 * head of the queue. A batch is closed when the next event would overfill it, when a timer runs
 * out, or when PrepareMessageBox is called from outside. A delivered box starts the upload of the
 * next one; after a failure the rest wait for another call. The network status follows the outcome
 * of the uploads.
 */
#include "sdk/analytics/transport/AnalyticsSender.h"

#include "sdk/common/http/HttpServiceException.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::analytics {
namespace {

/// Events of this subject are seen by observers, but never leave the device.
constexpr std::string_view kFilteredSubject = "AnalyticsEvent.SocialConnect-value";

const Logger& Log() { return LoggerManager::GetLogger("Orvane.AnalyticsSdk.AnalyticsSender"); }

void Cancel(IFuture<>& timer) {
  // Emptied as well as cancelled, because StartTimer takes a filled handle for a running timer.
  if (timer) std::exchange(timer, {}).Cancel();
}

}  // namespace

std::string ContentTypeOf(const event::RecordSchema& schema) {
  return fmt::format("x-orvane-zura/{}", event::ZuraSchemaIdMap::Get(schema));
}

AnalyticsSender::AnalyticsSender(std::shared_ptr<MessageBoxQueue> queue,
                                 std::shared_ptr<MessageStore> messageStore, ExecutorPtr executor,
                                 std::shared_ptr<AnalyticsStatus> status,
                                 HttpServicePtr httpService, const AnalyticsSettings& settings)
    : _queue(std::move(queue)),
      _messageStore(std::move(messageStore)),
      _executor(std::move(executor)),
      _status(std::move(status)),
      _httpService(std::move(httpService)),
      _endpointUri(settings.CollectorEndpointUri),
      _mode(settings.CollectorMode),
      _maxMessageBoxBytes(settings.MaxBytesPerRequest),
      _idleSendTimeoutMs(settings.IdleSendTimeoutMs),
      _maxTimeBetweenSendMs(settings.MaxTimeBetweenSendMs) {
  _queue->OnQueueError.Add(this, [this](const Error& error, const std::string& message) {
    OnSenderError(error, message);
  });
  _queue->OnMessageBoxQueued.Add(this,
                                 [this](const MessageBoxPtr& box) { OnMessageBoxQueued(box); });
  TrySendNextMessageBox();
}

void AnalyticsSender::SendEvent(const event::UUID& eventId, std::string bytes,
                                const event::RecordSchema& schema) {
  try {
    Queue(eventId, std::move(bytes), schema);
  } catch (const std::exception&) {
    Log().Error(Error::Current(), fmt::format("An error occurred queuing a {} event", schema.name));
  }
}

void AnalyticsSender::Queue(const event::UUID& eventId, std::string bytes,
                            const event::RecordSchema& schema) {
  // Too large an event is reported but still batched. OnFailure gives up on a box over the limit
  // when its upload times out.
  if (bytes.size() > _maxMessageBoxBytes) {
    const std::string message = fmt::format(
        "An analytics event of type {} has size of {} bytes which exceeded the maximum size "
        "allowed of {} bytes.",
        schema.name, bytes.size(), _maxMessageBoxBytes);
    OnSenderError({}, message);
    Log().Warn(message);
  }
  // Each event restarts the idle timer, while the max timer keeps running from the batch's first
  // event, so a steady stream of events cannot put off the upload for ever.
  Cancel(_idleTimerTask);
  // The old batch is closed first if this event would take it over the limit: with 950 bytes
  // stored and a limit of 1000, a 60-byte event goes into the next batch.
  if (_messageStore->MessageBytes() + bytes.size() + MessageStore::MessageOverheadBytes >
      _maxMessageBoxBytes) {
    PrepareMessageBox(false);
  }
  if (schema.subject != kFilteredSubject) {
    _messageStore->EnqueueMessage(eventId.ToString(), event::ZuraSchemaIdMap::Get(schema),
                                  schema.subject, std::move(bytes));
  }
  if (_messageStore->QueuedMessagesCount() == 0) return;
  StartTimer(_maxTimerTask, _maxTimeBetweenSendMs);
  StartTimer(_idleTimerTask, _idleSendTimeoutMs);
}

void AnalyticsSender::StartTimer(IFuture<>& timer, int milliseconds) {
  if (timer) return;
  timer = _executor->Execute(milliseconds, [self = engine::Ref(this)] {
    if (!self) return;
    self->_executor->Execute([self] {
      if (self) self->PrepareMessageBox(false);
    });
  });
}

void AnalyticsSender::CancelTimers() {
  Cancel(_idleTimerTask);
  Cancel(_maxTimerTask);
}

// No upload starts after this, since TrySendNextMessageBox stops on _disposed, but
// PrepareMessageBox still moves a batch into the queue.
void AnalyticsSender::Dispose() {
  _disposed = true;
  CancelTimers();
}

void AnalyticsSender::PrepareMessageBox(bool requeue) {
  CancelTimers();
  const MessageBoxPtr box = _messageStore->CreateMessageBox(MaskIpAddress);
  if (box) _queue->Enqueue(box);
  if (box || requeue) TrySendNextMessageBox();
}

void AnalyticsSender::TrySendNextMessageBox() {
  // Only peeked: the box stays queued until its outcome is known. While it is at the head, its
  // Inflight mark keeps a second upload from starting beside the first.
  const MessageBoxPtr box = _disposed ? nullptr : _queue->Peek();
  if (!box || std::exchange(box->Inflight, true)) return;
  Log().Trace(
      fmt::format("Sending MessageBox {} of size {} bytes", box->Id, box->ZuraBytes.size()));

  auto request = HttpRequestBuilder::Post(_endpointUri);
  request.Header("Content-Type", ContentTypeOf(event::MessageBox::StaticSchema()))
      .Header("X-Orvane-Box", box->Id)
      .Body(box->ZuraBytes);
  if (_mode == AnalyticsCollectorMode::Pink) request.Header("X-Orvane-Collector", "pink");
  const engine::Ref<AnalyticsSender> self = this;
  _httpService->Request(request.Build())
      .Then([self, box](HttpResponsePtr response) {
        if (self) self->OnAnswer(box, response->StatusCode);
      })
      .Catch([self, box](const Error& error) {
        // OnAnswer clears Inflight first, so a box that it has already dealt with is not handled
        // again if an error comes from there.
        if (self && box->Inflight) self->OnFailure(box, error);
      });
}

// Integer division groups the codes: 204 is delivered, 404 drops the box for good, and anything
// else, such as 302 or 503, queues it again and starts no further upload. A 4xx still counts as
// network up, because an answer came.
void AnalyticsSender::OnAnswer(const MessageBoxPtr& box, int status) {
  box->Inflight = false;
  if (status / 100 == 2) {
    Log().Trace("MessageBox " + box->Id + " successfully delivered!");
  } else if (status / 100 == 4) {
    // Not its bytes: they hold receipts and identifiers.
    Log().Warn(fmt::format("Analytics bad request: {} of size {} bytes, status {}", box->Id,
                           box->ZuraBytes.size(), status));
  } else {
    Log().Trace(fmt::format("MessageBox {} not sent: {}!", box->Id, status));
    _queue->Enqueue(box);
    return _status->SetNetwork(AnalyticsStatusNetwork::Down);
  }
  _queue->Dequeue();
  _status->SetNetwork(AnalyticsStatusNetwork::Up);
  TrySendNextMessageBox();
}

void AnalyticsSender::OnFailure(const MessageBoxPtr& box, const Error& error) {
  Log().Trace("MessageBox " + box->Id + " not sent: " + error.Message() + "!");
  box->Inflight = false;
  // An error that matches both types counts as offline. It says nothing about the size of the box,
  // so it must not lead to the drop below.
  const bool timedOut =
      error.Is<HttpServiceTimeoutException>() && !error.Is<HttpServiceOfflineException>();
  if (timedOut && box->ZuraBytes.size() > _maxMessageBoxBytes) {
    Log().Warn(fmt::format(
        "MessageBox of size {} timed-out on send. It is being dropped because it exceeds the "
        "maximum MessageBox size of {}.",
        box->ZuraBytes.size(), _maxMessageBoxBytes));
    _queue->Dequeue();
    return;
  }
  if (!timedOut) Log().Warn(error, "An error occurred sending an event");
  _status->SetNetwork(AnalyticsStatusNetwork::Down);
  _queue->Enqueue(box);
}

}  // namespace sdk::analytics
