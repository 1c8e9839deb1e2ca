/*
 * Receives boxes of binary analytics events, decodes them by schema and keeps them as JSON text in
 * a table. `Collect` decodes the box, then each message inside it, and writes events once all of
 * them have decoded. `Validate` runs the same decoder on a single record and reports the error
 * instead of storing anything. `Events` reads the table back under the server's lock.
 */
#include "local/analytics/AnalyticsCollector.h"

#include "local/analytics/EventDecoder.h"
#include "local/server/Server.h"

namespace local {
namespace {

using engine::Json;

constexpr int kMessageBoxId = 994;
/// A player's machine hosts this service too, so it must not fill their disk.
constexpr int kEventsKept = 5000;

// The schema id is the number after the prefix: `x-orvane-zura/994` gives 994. In `Validate` the
// call stands inside the `try`, so a wrong prefix is reported as a result like any decoding error.
int SchemaIdOf(const Request& request) {
  constexpr std::string_view kPrefix = "x-orvane-zura/";
  const std::string type = request.headers.Get("Content-Type");
  if (!type.starts_with(kPrefix)) throw engine::JsonError("Not an analytics content type");
  return Json::Parse(type.substr(kPrefix.size())).AsInt();
}

Response Validate(const Request& request) {
  Json results = Json::Array();
  try {
    EventDecoder::Decode(SchemaIdOf(request), request.body);
  } catch (const engine::JsonError& error) {
    results.Push(Json::Object({{"severity", "Error"},
                               {"message", error.what()},
                               {"validatorBundle", "encoding"},
                               {"validatorName", "decodes"},
                               {"keys", Json::Array()}}));
  }
  // Decoding stops at its first error, so `total` and `errors` are both 0 or both 1.
  return JsonResponse(Json::Object({{"total", results.Size()},
                                    {"infos", 0},
                                    {"errors", results.Size()},
                                    {"warns", 0},
                                    {"results", results}}));
}

}  // namespace

LOCAL_SERVICE(AnalyticsCollector);

AnalyticsCollector::AnalyticsCollector(Server& server) : _server(server) {
  server.Db().Execute(
      "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, name TEXT, body TEXT)");
  // A box is kept once, by the id its sender gives it: a box sent again after the game stopped
  // before it heard the answer adds nothing.
  server.Db().Execute("CREATE TABLE IF NOT EXISTS analytics_boxes (id TEXT PRIMARY KEY)");
  server.Db().Execute("DROP INDEX IF EXISTS analytics_events_uuid");
  server.Route("POST", "*/v1/messages",
               [this](const Request& request) { return Collect(request); });
  server.Route("POST", "*/event/validate", Validate);
}

Response AnalyticsCollector::Collect(const Request& request) {
  if (SchemaIdOf(request) != kMessageBoxId) return TextResponse(400, "Expected a message box");
  const Json box = EventDecoder::Decode(kMessageBoxId, request.body);
  const std::string boxId = request.headers.Get("X-Orvane-Box");
  // The insert doubles as the test for a repeat: it changes no row when the id is already there. A
  // box without an id skips the test.
  if (!boxId.empty() &&
      _server.Db().Execute("INSERT OR IGNORE INTO analytics_boxes (id) VALUES (?)", {boxId}) == 0)
    return TextResponse(200, "");
  std::vector<Json> events;
  for (const Json& message : box["messages"].Items()) {
    const int id = message["zuraSchemaId"].AsInt();
    events.push_back(
        Json::Object({{"name", EventDecoder::SchemaOf(id)["name"]},
                      {"schemaId", id},
                      {"subject", message["subject"]},
                      {"box", _boxes},
                      {"clientVersion", box["versionInfo"]["clientAnalyticsVersion"]},
                      {"maskIpAddress", box["maskIpAddress"]},
                      {"event", EventDecoder::Decode(id, message["zuraBytes"].AsString())}}));
  }
  // The events of one box share the number it had before this step.
  ++_boxes;
  for (const Json& event : events) {
    _server.Db().Execute("INSERT INTO analytics_events (name, body) VALUES (?, ?)",
                         {event["name"], event});
  }
  // Keeps the newest 5000 ids: with a highest id of 5003, rows 1 to 3 go. On an empty table the
  // maximum is null, so nothing matches.
  _server.Db().Execute(
      "DELETE FROM analytics_events WHERE id <= (SELECT MAX(id) FROM analytics_events) - ?",
      {kEventsKept});
  // Box ids are trimmed in the same way by insertion order, so a repeat is recognised only while
  // its id is among those kept.
  _server.Db().Execute(
      "DELETE FROM analytics_boxes WHERE rowid <= (SELECT MAX(rowid) FROM analytics_boxes) - ?",
      {kEventsKept});
  return TextResponse(200, "");
}

std::vector<Json> AnalyticsCollector::Events(std::string_view name) const {
  const auto lock = _server.Lock();
  std::vector<Json> events;
  // An empty `name` equals the first item of the list, so every row matches; otherwise a row
  // matches by its own name.
  for (const Json& row : _server.Db().Query(
           "SELECT body FROM analytics_events WHERE ?1 IN ('', name) ORDER BY id", {name})) {
    events.push_back(Json::Parse(row["body"].AsString()));
  }
  return events;
}

}  // namespace local
