#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "platform/http/HttpMessage.h"
#include "platform/http/Url.h"

namespace local {

class Server;

/// A request as a handler sees it.
struct Request {
  /// Throws JsonError, which the server answers with status 400.
  engine::Json JsonBody() const;

  std::string method;
  std::string host;  ///< As the client named it: "backend.quillmoor.test".
  std::string path;  ///< Unescaped.
  platform::Url::Fields query;
  platform::HttpHeaders headers;
  std::string body;  ///< Already expanded, if it was sent with gzip content encoding.
};

using Response = platform::HttpResponse;

Response TextResponse(int status, std::string body, std::string_view contentType = "text/plain");
Response JsonResponse(const engine::Json& body, int status = 200);

/// One of the remote services that the local server stands in for. Its constructor takes the
/// `Server&`, creates its tables and adds its routes; LOCAL_SERVICE in its .cpp puts it on every
/// server.
class Service {
 public:
  using Factory = std::unique_ptr<Service> (*)(Server& server);

  virtual ~Service() = default;

  static bool Register(std::string_view name, Factory factory);
};

}  // namespace local

#define LOCAL_SERVICE(Class)                                                            \
  [[maybe_unused]] static const bool k##Class##Registered = ::local::Service::Register( \
      #Class, [](::local::Server& server) -> std::unique_ptr<::local::Service> {        \
        return std::make_unique<Class>(server);                                         \
      })
