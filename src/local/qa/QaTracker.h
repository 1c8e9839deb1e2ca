#pragma once

#include "local/server/Server.h"

namespace local {

/// The testers' tracking sheet, one row a reported level: it keeps the query of each request.
class QaTracker : public Service {
 public:
  explicit QaTracker(Server& server);

  /// Oldest first, as the fields arrived.
  std::vector<platform::Url::Fields> Rows() const;

 private:
  Server& _server;
};

}  // namespace local
