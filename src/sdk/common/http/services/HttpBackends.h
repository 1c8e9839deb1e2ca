#pragma once

#include <future>
#include "sdk/common/device/NetworkState.h"
#include "sdk/common/http/IHttpService.h"

namespace sdk {

/// What the two backends share: the offline test and the global headers and time-out.
class HttpBackend : public IHttpService {
 public:
  HttpBackend(ExecutorPtr executor, std::shared_ptr<HttpGlobals> globals,
              std::shared_ptr<INetworkState> networkState)
      : _executor(std::move(executor)),
        _networkState(std::move(networkState)),
        _globals(std::move(globals)) {}

  HttpFuture Request(const HttpRequest& request) final;

 protected:
  using Result = ISettableFuture<HttpResponsePtr>;

  virtual void Send(const HttpRequest& request, const Result& result) = 0;

  ExecutorPtr _executor;
  std::shared_ptr<INetworkState> _networkState;

 private:
  std::shared_ptr<HttpGlobals> _globals;
};

/// The SDKs' usual backend. Its futures complete on the main thread, and its time-out runs on the
/// executor's clock.
class EngineWebRequestHttpService final : public HttpBackend {
 public:
  using HttpBackend::HttpBackend;

 private:
  void Send(const HttpRequest& request, const Result& result) override;
};

/// A backend whose futures complete on a worker thread, with a time-out in real time. Only a 2xx
/// response keeps its body.
class WebClientHttpService final : public HttpBackend {
 public:
  using HttpBackend::HttpBackend;

 private:
  using Workers = std::vector<std::future<void>>;

  void Send(const HttpRequest& request, const Result& result) override;

  std::shared_ptr<Workers> _workers = std::make_shared<Workers>();
};

}  // namespace sdk
