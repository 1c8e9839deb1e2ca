#pragma once

#include "game/Game.h"
#include "platform/http/Http.h"

namespace quillmoor {

/// Makes web requests awaitable: `const auto response = co_await
/// WebRequestExtension::Send(request)`.
struct WebRequestExtension {
  /// Ends with the response, also when the request failed.
  static Task<platform::HttpResponse> Send(platform::HttpRequest request) {
    const TaskSource<platform::HttpResponse> source;
    platform::Http::Send(std::move(request), [source](const platform::HttpResponse& response) {
      source.SetResult(response);
    });
    return source.AsTask();
  }
};

}  // namespace quillmoor
