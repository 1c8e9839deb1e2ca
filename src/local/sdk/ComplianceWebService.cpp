#include "local/sdk/ComplianceWebService.h"

namespace local {
namespace {

constexpr char kOptions[] = "compliance_options";

/// "idType/Marro/id/ABC" gives "Marro/ABC"; anything else gives nothing.
std::optional<std::string> UserKey(const std::string& path) {
  const std::string prefix = "/v1/options/idType/";
  if (!path.starts_with(prefix)) return std::nullopt;
  const std::string rest = path.substr(prefix.size());
  const size_t slash = rest.find("/id/");
  if (slash == std::string::npos || slash == 0 || slash + 4 >= rest.size()) return std::nullopt;
  return rest.substr(0, slash) + "/" + rest.substr(slash + 4);
}

}  // namespace

LOCAL_SERVICE(ComplianceWebService);

ComplianceWebService::ComplianceWebService(Server& server) : _server(server) {
  // Writing merges the options sent into those stored; both forms answer with all of them.
  server.Route("*", "compliance-*/v1/options/idType/*/id/*", [&server](const Request& request) {
    const auto key = UserKey(request.path);
    if (!key) return TextResponse(404, "No such user");
    if (request.method != "PUT" && request.method != "POST") {
      return TextResponse(405, "Options are read with POST and written with PUT");
    }
    const engine::Json body = request.JsonBody();
    if (!body.IsObject()) return TextResponse(400, "The body must be an object");
    engine::Json stored = server.Db().Load(kOptions, *key);
    if (!stored.IsObject()) stored = engine::Json::Object();
    if (request.method == "PUT") {
      if (!body["options"].IsObject()) return TextResponse(400, "A write needs \"options\"");
      for (const auto& [name, value] : body["options"].Members()) {
        if (!value.IsBool()) return TextResponse(400, "An option is true or false");
        stored.Set(name, value);
      }
      server.Db().Store(kOptions, *key, stored);
    }
    return JsonResponse(engine::Json::Object({{"options", stored}}));
  });
  server.Route("GET", "compliance-*/v1/serverTime", [&server](const Request&) {
    return JsonResponse(engine::Json::Object({{"serverTime", server.Now().ToUnixMilliseconds()}}));
  });
}

engine::Json ComplianceWebService::Options(const std::string& idType, const std::string& id) {
  const auto lock = _server.Lock();
  const engine::Json stored = _server.Db().Load(kOptions, idType + "/" + id);
  return stored.IsObject() ? stored : engine::Json::Object();
}

}  // namespace local
