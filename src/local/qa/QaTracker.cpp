#include "local/qa/QaTracker.h"

namespace local {

LOCAL_SERVICE(QaTracker);

QaTracker::QaTracker(Server& server) : _server(server) {
  server.Db().Execute("CREATE TABLE IF NOT EXISTS qa_rows (id INTEGER PRIMARY KEY, fields TEXT)");
  server.Route("GET", "qa.*/macros/exec", [&server](const Request& request) {
    engine::Json fields = engine::Json::Object();
    for (const auto& [key, value] : request.query) fields.Set(key, value);
    server.Db().Execute("INSERT INTO qa_rows (fields) VALUES (?)", {fields});
    return TextResponse(200, "Row added");
  });
}

std::vector<platform::Url::Fields> QaTracker::Rows() const {
  const auto lock = _server.Lock();
  std::vector<platform::Url::Fields> rows;
  for (const engine::Json& row : _server.Db().Query("SELECT fields FROM qa_rows ORDER BY id")) {
    const engine::Json fields = engine::Json::Parse(row["fields"].AsString());
    platform::Url::Fields decoded;
    for (const auto& [key, value] : fields.Members()) decoded[key] = value.StringOr();
    rows.push_back(std::move(decoded));
  }
  return rows;
}

}  // namespace local
