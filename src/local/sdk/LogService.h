#pragma once

#include "local/server/Server.h"

namespace local {

/// The log-collection service. It keeps the batches that it accepts.
class LogService : public Service {
 public:
  explicit LogService(Server& server);

  /// Oldest first; each has "context" and "logs".
  std::vector<engine::Json> Batches() const;

 private:
  Server& _server;
};

}  // namespace local
