#pragma once

#include <memory>
#include <optional>

#include "platform/http/HttpTransport.h"
#include "platform/http/Url.h"

namespace platform {

/// Carries requests over real sockets with libcurl, without threads of its own.
class CurlTransport : public HttpTransport {
 public:
  /// With a `gateway`, every request goes there and names its own host only in the Host header.
  explicit CurlTransport(std::optional<Url> gateway = std::nullopt);

  std::unique_ptr<HttpExchange> Start(const HttpRequest& request) override;

 private:
  std::shared_ptr<void> _multi;  ///< Shared with the exchanges, which may outlive the transport.
  std::optional<Url> _gateway;
};

}  // namespace platform
