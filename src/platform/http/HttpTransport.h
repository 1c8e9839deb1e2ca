#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/http/HttpMessage.h"

namespace platform {

/// One request on its way. Destroying it aborts the request.
class HttpExchange {
 public:
  virtual ~HttpExchange() = default;

  /// Called once a frame until it gives the outcome.
  virtual std::optional<HttpResponse> Poll() = 0;
  virtual std::int64_t BytesReceived() const { return 0; }
};

/// A way of carrying requests that Http has already checked.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  virtual std::unique_ptr<HttpExchange> Start(const HttpRequest& request) = 0;
};

}  // namespace platform
