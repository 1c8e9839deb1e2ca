/*
 * Wraps an HTTP service in layers that decide when, whether and how often a request reaches it:
 * repeated attempts, a pause after overload, lanes, and files that outlast the process. Each layer
 * forwards to the service it was built with and attaches callbacks to the returned future, so its
 * rules apply as answers arrive and no call waits for one. The layers share no state with one
 * another, so their combined effect depends on the order in which they are stacked.
 */
#include "sdk/common/http/services/HttpDecorators.h"

#include "platform/storage/Files.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

namespace files = platform::files;

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Http.PersistentHttpService");

}  // namespace

RetryHttpService::RetryHttpService(HttpServicePtr service, ExecutorPtr executor, int maxRetries,
                                   engine::TimeSpan retryDelay, bool throwLastException)
    : _service(std::move(service)),
      _executor(std::move(executor)),
      _maxRetries(maxRetries),
      _retryDelayMs(WholeMillis(retryDelay)),
      _throwLastException(throwLastException) {
  if (maxRetries < 1) throw std::invalid_argument("maxRetries must be at least 1");
}

// The caller keeps one future for all attempts: it is either settled here or made to follow the
// next attempt. With `_maxRetries` 3, answers of 503, 503 and 200 lead to attempts 2 and 3 and
// give back the 200; a third 503 would be given back as a response, not as an error.
HttpFuture RetryHttpService::Attempt(const HttpRequest& request, int number) {
  const auto result = _executor->CreateSettableFuture<HttpResponsePtr>();
  const auto self = shared_from_this();
  const auto onResponse = [=](const HttpResponsePtr& response) {
    if (response->StatusCode < 500 || number == self->_maxRetries) return result.SetValue(response);
    result.Follow(self->Retry(request, number));
  };
  _service->Request(request).Then(onResponse).Catch([=](const Error& error) {
    result.Follow(self->AfterFailure(request, number, error));
  });
  return result;
}

HttpFuture RetryHttpService::Retry(const HttpRequest& request, int number) {
  // May run after the caller has let go of the request and the layer, so it copies the one and
  // keeps the other alive.
  const auto attempt = [self = shared_from_this(), request, number] {
    return self->Attempt(request, number + 1);
  };
  return _retryDelayMs > 0 ? _executor->Execute(_retryDelayMs, attempt)
                           : _executor->Execute(attempt);
}

HttpFuture RetryHttpService::AfterFailure(const HttpRequest& request, int number,
                                          const Error& error) {
  const auto fail = [this](Error failure) {
    return FailedFuture<HttpResponsePtr>(*_executor, std::move(failure));
  };
  // Any other kind of error ends the call at once, however many attempts are left.
  if (!error.Is<HttpServiceException>())
    return fail(HttpServiceException("An error occured processing a request!", error));
  if (number < _maxRetries) return Retry(request, number);
  if (_throwLastException) return fail(error);
  return fail(HttpServiceException("Maximum number of request attempts exceeded!", error));
}

BackOffHttpService::BackOffHttpService(HttpServicePtr service, ExecutorPtr executor,
                                       ClockPtr timeFunctions, std::shared_ptr<IBackOff> backoff,
                                       std::vector<int> responseCodes)
    : _service(std::move(service)),
      _executor(std::move(executor)),
      _timeFunctions(std::move(timeFunctions)),
      _backoff(std::move(backoff)),
      _responseCodes(std::move(responseCodes)) {
  if (_responseCodes.empty()) _responseCodes = {503};
}

HttpFuture BackOffHttpService::Request(const HttpRequest& request) {
  // An unsigned time is never below 0, so the idle value of `_backoffTime` needs no check of its
  // own. With a pause that ends at 5000, a request at 4999 is refused and one at 5000 is sent.
  if (_timeFunctions->CurrentTimeMillisUnsigned() < _backoffTime)
    return FailedFuture<HttpResponsePtr>(*_executor, HttpServiceOfflineException());
  return _service->Request(request).Then([self = shared_from_this()](HttpResponsePtr response) {
    self->Observe(response->StatusCode);
    return response;
  });
}

// Throws for an overload status, so that the callback in Request never returns that response. At
// time 10000 with a next back-off of 2000, requests are refused until 12000.
void BackOffHttpService::Observe(int status) {
  if (std::ranges::count(_responseCodes, status) > 0) {
    _backoffTime = _timeFunctions->CurrentTimeMillisUnsigned() + _backoff->NextBackOff();
    throw HttpServiceOfflineException();
  }
  // Any status outside the list ends the pause, even an error such as 404. The exchange clears the
  // time and tells whether one was set, so the back-off is reset once per pause and not on every
  // response.
  if (std::exchange(_backoffTime, 0) != 0) _backoff->Reset();
}

QueuedHttpService::QueuedHttpService(HttpServicePtr service, int concurrency)
    : _service(std::move(service)) {
  // With 0 lanes the modulo in Request would divide by zero, and a negative count would become a
  // huge size.
  if (concurrency < 1) throw std::invalid_argument("concurrency must be at least 1");
  _futures.resize(concurrency);
}

// Lanes are taken in turn, whether or not another one is idle. With two lanes, the first and third
// requests share lane 0, so the third waits for the first even when lane 1 is free.
HttpFuture QueuedHttpService::Request(const HttpRequest& request) {
  const size_t lane = std::exchange(_position, (_position + 1) % _futures.size());
  const auto send = [service = _service, request] { return service->Request(request); };
  // A finished request may still sit in its lane while its own callbacks run.
  const HttpFuture previous = _futures[lane];
  // Chaining only to an unfinished request keeps an old failure from being passed on to a new
  // request.
  const HttpFuture future = previous && !previous.IsDone() ? previous.Then(send) : send();
  _futures[lane] = future;
  // Attached after the lane is filled, so that it can clear the lane even if it runs at once. By
  // then a newer request may hold the lane, and the IsDone check leaves that one in place. The
  // weak pointer lets the queue go while requests are pending.
  future.Finally([queue = weak_from_this(), lane] {
    const auto self = queue.lock();
    if (self && self->_futures[lane] && self->_futures[lane].IsDone()) self->_futures[lane] = {};
  });
  return future;
}

PersistentHttpService::PersistentHttpService(HttpServicePtr service, const std::string& queueDir)
    : _service(std::move(service)) {
  try {
    files::CreateFolder(queueDir);
  } catch (...) {
    Log.Error(Error::Current(),
              "Could not create queue directory, http request persistence will be disabled!");
    return;
  }
  // Set only once the folder exists; until then Request takes the path without files.
  _queueDir = queueDir;
  for (const std::string& file : files::List(_queueDir)) Replay(file);
}

void PersistentHttpService::Replay(const std::string& file) {
  // File names are tick counts, so new names must start above those left behind: after a file
  // named 900, a clock at 850 gives 901. This comes before the read because an unreadable file
  // stays on disk and keeps its name.
  _lastTicks = std::max(_lastTicks, ToLong(files::NameOf(file), 0));
  try {
    SendAndForget(FromJsonTree<HttpRequest>(Json::Parse(files::Read(file))), file);
  } catch (...) {
    Log.Error(Error::Current(), "Skipping the unreadable pending request " + file);
  }
}

HttpFuture PersistentHttpService::Request(const HttpRequest& request) {
  if (_queueDir.empty()) return _service->Request(request);
  // Names stay unique and in order, even within one tick or when the clock goes back.
  _lastTicks = std::max(_lastTicks + 1, engine::DateTime::Now().Ticks());
  const std::string file = AddPath(_queueDir, std::to_string(_lastTicks));
  // Written before the send, so that a run that ends in between leaves a file to replay.
  files::TryWrite(file, ToJson(request), files::Access::OwnerOnly);
  return SendAndForget(request, file);
}

HttpFuture PersistentHttpService::SendAndForget(const HttpRequest& request,
                                                const std::string& file) {
  const HttpFuture future = _service->Request(request);
  // Runs after success and failure alike, so a request that failed is not replayed; only an
  // interrupted one is.
  future.Finally([file] { files::Delete(file); });
  return future;
}

}  // namespace sdk
