/*
 * Answers two backend routes from one table that holds a single set of treatments and a single set
 * of segments, shared by all players. The rows are read when a request comes in, so the next
 * request sees what `SetTreatments` or `SetSegments` stored last. Both setters take the server's
 * lock for their write.
 */
#include "local/backend/ExperimentService.h"

namespace local {
namespace {

using engine::Json;

constexpr const char* kTable = "backend.experiments";

/// Answers as the backend does, for a player with a session only.
Server::Handler ForPlayer(Server& server, std::function<Json()> answer) {
  // The handler refers to the server, which must therefore outlive it. Without a session row for
  // the ticket, `answer` is not run.
  return [&server, answer](const Request& request) {
    const Json player =
        server.Db().Load("backend.sessions", request.headers.Get("X-Authorization"));
    if (!player.IsString()) {
      return JsonResponse(
          Json::Object({{"errorCode", 1074}, {"errorMessage", "Not authenticated"}}), 400);
    }
    return JsonResponse(Json::Object({{"data", answer()}}));
  };
}

}  // namespace

LOCAL_SERVICE(ExperimentService);

ExperimentService::ExperimentService(Server& server) : _server(server) {
  server.Route("POST", "*/Experimentation/GetTreatmentAssignment", ForPlayer(server, [&server] {
                 Json variables = Json::Array();
                 const Json treatments = server.Db().Load(kTable, "treatments");
                 // Turns the stored object into a list: `{"moves": "plus-five"}` becomes one entry
                 // with the name `moves` and the value `plus-five`.
                 for (const auto& [name, value] : treatments.Members())
                   variables.Push(Json::Object({{"Name", name}, {"Value", value}}));
                 return Json::Object(
                     {{"TreatmentAssignment",
                       Json::Object({{"Variants", Json::Array()}, {"Variables", variables}})}});
               }));
  server.Route("POST", "*/Client/GetPlayerSegments", ForPlayer(server, [&server] {
                 const Json segments = server.Db().Load(kTable, "segments");
                 // With nothing stored, the client gets an empty list rather than null.
                 return Json::Object({{"Segments", segments.IsNull() ? Json::Array() : segments}});
               }));
}

void ExperimentService::SetTreatments(const Json& variables) {
  const auto lock = _server.Lock();
  _server.Db().Store(kTable, "treatments", variables);
}

void ExperimentService::SetSegments(const Json& segments) {
  const auto lock = _server.Lock();
  _server.Db().Store(kTable, "segments", segments);
}

}  // namespace local
