/*
 * Builds text and JSON responses, parses request bodies, and keeps the table of service factories.
 */
#include "local/server/Service.h"

#include "local/server/ServiceRegistry.h"

namespace local {

engine::Json Request::JsonBody() const { return engine::Json::Parse(body, "request"); }

Response TextResponse(int status, std::string body, std::string_view contentType) {
  return {.status = status,
          .headers = {{"Content-Type", std::string(contentType)}},
          .body = std::move(body)};
}

Response JsonResponse(const engine::Json& body, int status) {
  return TextResponse(status, body.Dump(), "application/json");
}

std::map<std::string, Service::Factory>& RegisteredServices() {
  // Made at the first call, so registrations during static initialisation find it ready in
  // whatever order they run.
  static std::map<std::string, Service::Factory> factories;
  return factories;
}

bool Service::Register(std::string_view name, Factory factory) {
  // A name already taken keeps its first factory, and the result is false.
  return RegisteredServices().emplace(name, factory).second;
}

}  // namespace local
