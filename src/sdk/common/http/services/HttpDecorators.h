#pragma once

#include "sdk/common/http/IHttpService.h"
#include "sdk/common/utils/BackOff.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

// Layers that stack over any HTTP service. Each must be held by a shared pointer.

/// Tries again after a 5xx answer or an HTTP failure. A final 5xx is returned as it is.
class RetryHttpService final : public IHttpService,
                               public std::enable_shared_from_this<RetryHttpService> {
 public:
  /// `maxRetries` counts the first attempt too, and must be at least 1.
  RetryHttpService(HttpServicePtr service, ExecutorPtr executor, int maxRetries,
                   engine::TimeSpan retryDelay, bool throwLastException = false);

  HttpFuture Request(const HttpRequest& request) override { return Attempt(request, 1); }

 private:
  HttpFuture Attempt(const HttpRequest& request, int number);
  HttpFuture Retry(const HttpRequest& request, int number);
  HttpFuture AfterFailure(const HttpRequest& request, int number, const Error& error);

  HttpServicePtr _service;
  ExecutorPtr _executor;
  int _maxRetries;
  int64_t _retryDelayMs;
  bool _throwLastException;
};

/// Sends nothing for a while after the server signals overload; calls fail as offline meanwhile.
class BackOffHttpService final : public IHttpService,
                                 public std::enable_shared_from_this<BackOffHttpService> {
 public:
  /// Without `responseCodes`, 503 is the signal.
  BackOffHttpService(HttpServicePtr service, ExecutorPtr executor, ClockPtr timeFunctions,
                     std::shared_ptr<IBackOff> backoff, std::vector<int> responseCodes = {});

  HttpFuture Request(const HttpRequest& request) override;

 private:
  void Observe(int status);

  HttpServicePtr _service;
  ExecutorPtr _executor;
  ClockPtr _timeFunctions;
  std::shared_ptr<IBackOff> _backoff;
  std::vector<int> _responseCodes;
  uint64_t _backoffTime = 0;  ///< The end of the pause; 0 when there is none.
};

/// Deals requests out over lanes, each of which sends one at a time. A failure also fails the
/// requests that wait behind it.
class QueuedHttpService final : public IHttpService,
                                public std::enable_shared_from_this<QueuedHttpService> {
 public:
  explicit QueuedHttpService(HttpServicePtr service, int concurrency = 1);

  HttpFuture Request(const HttpRequest& request) override;

 private:
  HttpServicePtr _service;
  std::vector<HttpFuture> _futures;  ///< The last request of each lane; empty for an idle one.
  size_t _position = 0;
};

/// Keeps each request in a file until it completes, and on construction sends again those that an
/// earlier run left behind. Delivery is at least once.
class PersistentHttpService final : public IHttpService {
 public:
  PersistentHttpService(HttpServicePtr service, const std::string& queueDir);

  HttpFuture Request(const HttpRequest& request) override;

 private:
  void Replay(const std::string& file);
  HttpFuture SendAndForget(const HttpRequest& request, const std::string& file);

  HttpServicePtr _service;
  std::string _queueDir;  ///< Empty when persistence is off.
  int64_t _lastTicks = 0;
};

}  // namespace sdk
