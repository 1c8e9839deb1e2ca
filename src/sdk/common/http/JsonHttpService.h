/*
 * Layers typed JSON over an IHttpService, turning request bodies into JSON text and successful
 * answers into typed responses. `JsonHttpService::Request` passes the future from `Send` to
 * `ParseJsonResponse`, which copies the response once it arrives and fills the copy through
 * `ReadJsonBody`. The static helpers at the end take bodies as raw bytes and share that parsing
 * step, but undo its exception wrapping.
 */
#pragma once

#include "sdk/common/http/IHttpService.h"

namespace sdk {

namespace detail {

/// Hands the JSON of a successful response, unless it is empty, to `read`.
/// Throws HttpServiceException when the body does not parse or fit.
void ReadJsonBody(const HttpResponse& response, const std::function<void(const Json&)>& read);

// Captures `settings` by value, because the continuation can run after the caller's object is
// gone. For a 404 answer or a JSON null the callback is never called, so the typed response stays
// as `Copy` made it.
template <class Res>
IFuture<TypedResponsePtr<Res>> ParseJsonResponse(const HttpFuture& future,
                                                 const JsonSerializerSettings& settings) {
  return future.Then([settings](const HttpResponsePtr& response) {
    const TypedResponsePtr<Res> typed = response->Copy<Res>();
    ReadJsonBody(*response,
                 [&](const Json& json) { typed->SetBody(FromJsonTree<Res>(json, settings)); });
    return typed;
  });
}

}  // namespace detail

/// Sends typed bodies as JSON, and parses the bodies of 2xx answers. Other answers keep only their
/// raw body.
class JsonHttpService {
 public:
  static constexpr const char* MediaType = "application/json";

  explicit JsonHttpService(HttpServicePtr service, JsonSerializerSettings settings = {})
      : _service(std::move(service)), _settings(settings) {}

  template <class Res, class Req>
  IFuture<TypedResponsePtr<Res>> Request(const TypedHttpRequest<Req>& request) const {
    return detail::ParseJsonResponse<Res>(Send(request), _settings);
  }

  /// Leaves the response unparsed.
  template <class Req>
  HttpFuture Send(const TypedHttpRequest<Req>& request) const {
    HttpRequestBuilder builder = HttpRequestBuilder::From(request);
    // A default goes in only when the caller has not set the header, so an explicit Accept or
    // Content-Type is kept.
    if (!request.Headers.Find("Accept")) builder.Header("Accept", MediaType);
    // A `Bytes` body counts as already serialized: it gets neither a default Content-Type nor a
    // conversion to JSON.
    if constexpr (!std::same_as<Req, Bytes>) {
      if (!request.Headers.Find("Content-Type")) builder.Header("Content-Type", MediaType);
      // Only `allConverters` is carried over to writing; the complete settings apply when answers
      // are parsed.
      const JsonSerializerSettings converters{.allConverters = _settings.allConverters};
      if (request.BodyFunc || request.Body()) {
        // Holds its own copy of the request, so serialization does not depend on the caller's
        // object still existing. With neither a body nor a body function this is skipped, which
        // keeps an absent body from being serialized.
        builder.BodyFunc(
            [request, converters] { return ToJsonTree(request.BodyToSend(), converters).Dump(); });
      }
    }
    return _service->Request(builder.Build());
  }

 private:
  HttpServicePtr _service;
  JsonSerializerSettings _settings;
};

using ITypedHttpService = JsonHttpService;

/// Older forms; use `JsonHttpService` instead. A body that does not parse fails with the parser's
/// own error.
class JsonHttpServiceExtensions {
  using TimeoutMs = IHttpService::TimeoutMs;
  using Settings = JsonSerializerSettings;

 public:
  template <class T>
  static auto Get(IHttpService& service, const Uri& uri, HttpHeaders headers,
                  TimeoutMs timeout = {}, Settings settings = {}) {
    return Parse<T>(service.Get(uri, SetHeaders(headers), timeout), settings);
  }
  template <class T>
  static auto Delete(IHttpService& service, const Uri& uri, HttpHeaders headers,
                     TimeoutMs timeout = {}, Settings settings = {}) {
    return Parse<T>(service.Delete(uri, SetHeaders(headers), timeout), settings);
  }
  template <class T>
  static auto Post(IHttpService& service, const Uri& uri, HttpHeaders headers, Bytes body,
                   TimeoutMs timeout = {}, Settings settings = {}) {
    return Parse<T>(service.Post(uri, SetHeaders(headers), body, timeout), settings);
  }
  template <class T>
  static auto Put(IHttpService& service, const Uri& uri, HttpHeaders headers, Bytes body,
                  TimeoutMs timeout = {}, Settings settings = {}) {
    return Parse<T>(service.Put(uri, SetHeaders(headers), body, timeout), settings);
  }
  template <class T>
  static auto Patch(IHttpService& service, const Uri& uri, HttpHeaders headers, Bytes body,
                    TimeoutMs timeout = {}, Settings settings = {}) {
    return Parse<T>(service.Patch(uri, SetHeaders(headers), body, timeout), settings);
  }

 private:
  // Changes its own copy of the headers, and sets Accept without looking for an earlier value,
  // unlike `JsonHttpService::Send`.
  static HttpHeaders SetHeaders(HttpHeaders headers) {
    headers.Set("Accept", JsonHttpService::MediaType);
    return headers;
  }

  // If `future` itself has no exception, the request succeeded and the error arose while parsing.
  // The inner exception, which `ReadJsonBody` took from the parser, is then rethrown in place of
  // the wrapper. Errors of the request are left alone.
  template <class T>
  static IFuture<TypedResponsePtr<T>> Parse(const HttpFuture& future, Settings settings) {
    return detail::ParseJsonResponse<T>(future, settings).Catch([future](const Error& error) {
      if (!future.Exception() && error.InnerException()) error.InnerException().Rethrow();
    });
  }
};

}  // namespace sdk
