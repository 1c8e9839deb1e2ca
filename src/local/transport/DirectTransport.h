#pragma once

#include <memory>

#include "platform/http/HttpTransport.h"

namespace local {

class Server;

/// Carries requests to a server in this process without sockets. An answer always takes the same
/// number of frames, and delays and time-outs count 60 frames a second, so a run repeats exactly.
class DirectTransport : public platform::HttpTransport {
 public:
  static constexpr int kLatencyFrames = 2;

  /// Requests fail once the server is gone.
  explicit DirectTransport(std::weak_ptr<Server> server) : _server(std::move(server)) {}

  std::unique_ptr<platform::HttpExchange> Start(const platform::HttpRequest& request) override;

 private:
  std::weak_ptr<Server> _server;
};

}  // namespace local
