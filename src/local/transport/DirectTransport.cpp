/*
 * Answers requests by calling the server directly and holding the reply back for a number of
 * polls. Start only stores the request; the first Poll runs the handler, and later polls count
 * frames until the reply or the time-out is due.
 */
#include "local/transport/DirectTransport.h"

#include "local/server/Server.h"

namespace local {
namespace {

constexpr double kFramesPerSecond = 60;

Reply Ask(Server* server, const platform::HttpRequest& request) {
  if (!server) return {Response::Failure("Couldn't connect to server")};
  const platform::Url url = platform::Url::Parse(request.url).value();
  Reply reply = server->Handle({.method = request.method,
                                .host = url.host,
                                .path = platform::Url::Unescape(url.path),
                                .query = platform::Url::DecodeFields(url.query),
                                .headers = request.headers,
                                .body = request.body});
  // The handler's body is dropped, as HTTP allows none in an answer to HEAD.
  if (request.method == "HEAD") reply.response.body.clear();
  return reply;
}

class DirectExchange : public platform::HttpExchange {
 public:
  DirectExchange(std::weak_ptr<Server> server, platform::HttpRequest request)
      : _server(std::move(server)), _request(std::move(request)) {}

  std::optional<Response> Poll() override {
    // The weak pointer is locked just for this call, so a waiting exchange does not keep the
    // server alive.
    if (_frames++ == 0) _reply = Ask(_server.lock().get(), _request);
    // A delay of half a second is due at poll 2 + 30 = 32; an infinite one never is. Being checked
    // first, an answer due in the same frame as the time-out wins.
    if (_frames >= DirectTransport::kLatencyFrames + _reply.delaySeconds * kFramesPerSecond) {
      return std::move(_reply.response);
    }
    if (_request.timeoutSeconds > 0 && _frames >= _request.timeoutSeconds * kFramesPerSecond) {
      return Response::Failure("Timeout was reached", true);
    }
    return std::nullopt;
  }

 private:
  std::weak_ptr<Server> _server;
  platform::HttpRequest _request;
  Reply _reply;
  int _frames = 0;
};

}  // namespace

std::unique_ptr<platform::HttpExchange> DirectTransport::Start(
    const platform::HttpRequest& request) {
  return std::make_unique<DirectExchange>(_server, request);
}

}  // namespace local
