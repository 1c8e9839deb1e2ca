#pragma once

#include "local/server/Service.h"

namespace local {

/// The analytics collector and its validation service. It decodes what it is sent and keeps it
/// readably; a box with anything that does not decode is refused whole.
class AnalyticsCollector : public Service {
 public:
  explicit AnalyticsCollector(Server& server);

  /// Oldest first, of one record name or of all. Each has "name", "schemaId", "subject", "box" (a
  /// number), "clientVersion", "maskIpAddress" and the fields under "event".
  std::vector<engine::Json> Events(std::string_view name = {}) const;

 private:
  Response Collect(const Request& request);

  Server& _server;
  int _boxes = 0;
};

}  // namespace local
