#pragma once

#include <set>
#include "sdk/common/http/IHttpService.h"

namespace sdk {

// Each handler passes the response on, so that they chain. What an action throws fails the chain.

/// The mark that a status handler leaves on a response it has taken.
inline constexpr const char* StatusHandledKey =
    "Orvane.CommonSdk.Http.Extensions.HttpFutureExtensions.StatusHandled";

/// Runs `action` with the response when `matches` accepts its status.
template <class Response, std::predicate<int> Matches, class F>
IFuture<Response> OnStatus(const IFuture<Response>& future, Matches matches, F action) {
  return future.Then([matches, action](Response response) {
    if (matches(response->StatusCode)) {
      response->SetContext(StatusHandledKey, true);
      action(response);
    }
    return response;
  });
}

template <class Response, class F>
IFuture<Response> OnStatus(const IFuture<Response>& future, std::set<int> statuses, F action) {
  return OnStatus(future, [statuses](int status) { return statuses.contains(status); }, action);
}

/// `maxStatus` itself is excluded.
template <class Response, class F>
IFuture<Response> OnStatus(const IFuture<Response>& future, int minStatus, int maxStatus,
                           F action) {
  return OnStatus(
      future, [=](int status) { return status >= minStatus && status < maxStatus; }, action);
}

template <class Response, class F>
IFuture<Response> OnStatus(const IFuture<Response>& future, int status, F action) {
  return OnStatus(future, status, status + 1, action);
}

/// Runs `action` when no status handler has taken the response.
template <class Response, class F>
IFuture<Response> OnUnhandledStatus(const IFuture<Response>& future, F action) {
  return future.Then([action](Response response) {
    if (!response->template GetContext<bool>(StatusHandledKey)) action(response);
    return response;
  });
}

}  // namespace sdk
