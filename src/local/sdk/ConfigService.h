#pragma once

#include "local/server/Server.h"

namespace local {

/// The configuration server. A root starts out as the copy that ships with the app, and every
/// version that has been served is kept, so that deltas lead from any one to any other.
class ConfigService : public Service {
 public:
  explicit ConfigService(Server& server);

  /// Serves these contents for the root from now on, and returns their token.
  std::string Publish(const std::string& root, const engine::Json& contents);

 private:
  /// Stores the version's document and returns it. Its token follows from what it holds.
  engine::Json Record(const std::string& root, const engine::Json& contents);
  Response PostContext(const Request& request);
  Response GetDocument(const Request& request);
  Response GetDeltas(const Request& request);

  Server& _server;
};

}  // namespace local
