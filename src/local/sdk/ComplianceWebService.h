#pragma once

#include "local/server/Server.h"

namespace local {

/// The compliance web service: each user's consent options by identifier, and the server's clock.
class ComplianceWebService : public Service {
 public:
  explicit ComplianceWebService(Server& server);

  /// What is stored for the identifier, by option name; an empty object when nothing is.
  engine::Json Options(const std::string& idType, const std::string& id);

 private:
  Server& _server;
};

}  // namespace local
