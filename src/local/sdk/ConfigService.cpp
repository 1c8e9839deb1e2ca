#include "local/sdk/ConfigService.h"

#include "engine/assets/Catalogue.h"
#include "engine/text/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace local {

namespace {

using engine::Json;

constexpr const char* kPublished = "config.roots";
constexpr const char* kDocuments = "config.documents";

/// Counted from the end of the path, where 0 is the last.
std::string PathPart(const Request& request, size_t fromEnd) {
  const std::vector<std::string> parts = engine::strings::Split(request.path, '/');
  return parts.at(parts.size() - 1 - fromEnd);
}

Json ShippedContents(const std::string& root) {
  const auto* entry =
      engine::Catalogue::Find("EmbeddedConfigRoots/" + root, engine::EntryKind::Text);
  return entry ? Json::Parse(entry->body) : Json();
}

std::string EscapedKey(const std::string& key) {
  std::string escaped;
  for (const char c : key) {
    if (c == '.' || c == '[' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

/// Objects are edited member by member; everything else is replaced whole.
void AppendDeltas(const Json& from, const Json& to, const std::string& prefix, Json& deltas) {
  for (const auto& [key, value] : from.Members()) {
    if (!to.Contains(key)) deltas.Push(Json::Array({prefix + EscapedKey(key)}));
  }
  for (const auto& [key, value] : to.Members()) {
    const Json* before = from.Find(key);
    if (before && before->IsObject() && value.IsObject()) {
      AppendDeltas(*before, value, prefix + EscapedKey(key) + ".", deltas);
    } else if (!before || *before != value) {
      deltas.Push(Json::Array({prefix + EscapedKey(key), value}));
    }
  }
}

}  // namespace

LOCAL_SERVICE(ConfigService);

ConfigService::ConfigService(Server& server) : _server(server) {
  server.Route("POST", "*-config-*/v1/users/*/roots/*/token",
               std::bind_front(&ConfigService::PostContext, this));
  server.Route("GET", "*-config-*/v1/documents/*",
               std::bind_front(&ConfigService::GetDocument, this));
  server.Route("GET", "*-config-*/v1/deltas/*/*", std::bind_front(&ConfigService::GetDeltas, this));
}

std::string ConfigService::Publish(const std::string& root, const Json& contents) {
  const auto lock = _server.Lock();
  _server.Db().Store(kPublished, root, contents);
  return Record(root, contents)["token"].AsString();
}

Json ConfigService::Record(const std::string& root, const Json& contents) {
  const std::string hash = platform::ToHex(platform::crypto::Sha256(root + contents.Dump()));
  const std::string token = hash.substr(0, 24);
  Json document = Json::Object({{"root", root},
                                {"token", token},
                                {"hash", hash},
                                {"fingerprint", hash.substr(24, 16)},
                                {"contents", contents}});
  _server.Db().Store(kDocuments, token, document);
  return document;
}

Response ConfigService::PostContext(const Request& request) {
  if (!request.JsonBody().IsObject()) return TextResponse(400, "The context must be an object");
  const std::string root = PathPart(request, 1);
  Json contents = _server.Db().Load(kPublished, root);
  if (contents.IsNull()) contents = ShippedContents(root);
  if (contents.IsNull()) return TextResponse(404, "No such root");

  const Json document = Record(root, contents);
  const std::string address =
      "https://" + request.host + "/v1/documents/" + document["token"].AsString();
  return JsonResponse(Json::Object(
      {{"token", document["token"]}, {"redemptionUrl", address}, {"hash", document["hash"]}}));
}

Response ConfigService::GetDocument(const Request& request) {
  const Json document = _server.Db().Load(kDocuments, PathPart(request, 0));
  if (document.IsNull()) return TextResponse(404, "No such token");

  const std::string tag = document["token"].Dump();
  Response response =
      request.headers.Get("If-None-Match") == tag ? TextResponse(304, "") : JsonResponse(document);
  response.headers.Set("ETag", tag);
  response.headers.Set("Cache-Control", "max-age=60");
  return response;
}

Response ConfigService::GetDeltas(const Request& request) {
  const Json from = _server.Db().Load(kDocuments, PathPart(request, 1));
  const Json to = _server.Db().Load(kDocuments, PathPart(request, 0));
  if (from.IsNull() || to.IsNull()) return TextResponse(404, "No such token");

  Json deltas = Json::Array();
  AppendDeltas(from["contents"], to["contents"], "", deltas);
  return JsonResponse(Json::Object({{"type", "delta"},
                                    {"href", "https://" + request.host + request.path},
                                    {"fingerprint", to["fingerprint"]},
                                    {"tokenFrom", from["token"]},
                                    {"tokenTo", to["token"]},
                                    {"contents", deltas}}));
}

}  // namespace local
