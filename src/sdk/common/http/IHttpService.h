/*
 * Defines the one asynchronous call that backends and layers implement, plus older per-verb
 * helpers that turn separate arguments into a request. Each helper picks the builder for its verb,
 * adds the body if the verb takes one, and goes through `Send`, which builds the request and calls
 * the virtual `Request`. A class that overrides `Request` alone therefore also handles calls made
 * through the helpers.
 */
#pragma once

#include "sdk/common/executor/IExecutor.h"
#include "sdk/common/http/HttpResponse.h"
#include "sdk/common/http/HttpServiceException.h"

namespace sdk {

using HttpFuture = IFuture<HttpResponsePtr>;

/// A backend that sends requests, or a layer over one. The future holds the response, whatever its
/// status, and fails only when none came.
class IHttpService {
 public:
  using TimeoutMs = std::optional<int>;

  virtual ~IHttpService() = default;
  virtual HttpFuture Request(const HttpRequest& request) = 0;

  // Older forms; use `Request` instead.
  HttpFuture Get(const Uri& endpoint, const HttpHeaders& headers, TimeoutMs timeout = {}) {
    return Send(HttpRequestBuilder::Get(endpoint), headers, timeout);
  }
  HttpFuture Delete(const Uri& endpoint, const HttpHeaders& headers, TimeoutMs timeout = {}) {
    return Send(HttpRequestBuilder::Delete(endpoint), headers, timeout);
  }
  HttpFuture Post(const Uri& endpoint, const HttpHeaders& headers, Bytes data,
                  TimeoutMs timeout = {}) {
    return Send(HttpRequestBuilder::Post(endpoint).Body(std::move(data)), headers, timeout);
  }
  HttpFuture Put(const Uri& endpoint, const HttpHeaders& headers, Bytes data,
                 TimeoutMs timeout = {}) {
    return Send(HttpRequestBuilder::Put(endpoint).Body(std::move(data)), headers, timeout);
  }
  HttpFuture Patch(const Uri& endpoint, const HttpHeaders& headers, Bytes data,
                   TimeoutMs timeout = {}) {
    return Send(HttpRequestBuilder::Patch(endpoint).Body(std::move(data)), headers, timeout);
  }

 private:
  // Takes the builder by value because the helpers pass temporaries. An absent `timeout` is handed
  // on as absent, so no default is chosen here.
  HttpFuture Send(HttpRequestBuilder builder, const HttpHeaders& headers, TimeoutMs timeout) {
    return Request(builder.Headers(headers).Timeout(timeout).Build());
  }
};

using HttpServicePtr = std::shared_ptr<IHttpService>;

}  // namespace sdk
