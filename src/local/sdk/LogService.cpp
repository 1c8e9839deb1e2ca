#include "local/sdk/LogService.h"

namespace local {

LOCAL_SERVICE(LogService);

LogService::LogService(Server& server) : _server(server) {
  server.Db().Execute("CREATE TABLE IF NOT EXISTS log_batches (id INTEGER PRIMARY KEY, body TEXT)");
  server.Route("POST", "*/logs/submit", [&server](const Request& request) {
    const engine::Json batch = request.JsonBody();
    if (!batch["logs"].IsArray()) return TextResponse(400, "A batch needs a list of logs");
    server.Db().Execute("INSERT INTO log_batches (body) VALUES (?)", {batch});
    return TextResponse(200, "");
  });
}

std::vector<engine::Json> LogService::Batches() const {
  const auto lock = _server.Lock();
  std::vector<engine::Json> batches;
  for (const engine::Json& row : _server.Db().Query("SELECT body FROM log_batches ORDER BY id")) {
    batches.push_back(engine::Json::Parse(row["body"].AsString()));
  }
  return batches;
}

}  // namespace local
