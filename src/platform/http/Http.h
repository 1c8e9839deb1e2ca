#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/http/HttpMessage.h"

namespace platform {

class HttpTransport;

/// A request under way. Dropping the handle does not stop it.
class HttpCall {
 public:
  HttpCall() = default;

  /// Stops the request; its callback is then never called.
  void Abort() const;
  bool IsRunning() const;
  /// How much of the answer's body has arrived so far.
  std::int64_t BytesReceived() const;

 private:
  friend class Http;
  explicit HttpCall(int id) : _id(id) {}

  int _id = 0;
};

/// Non-blocking web requests, for the main thread. Only https (with verified certificates) and
/// plain http to the loopback address are spoken; redirects are not followed. Hosts under a test
/// domain, such as "https://backend.quillmoor.test", go to the local services.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse& response)>;

  /// Calls back exactly once, in a later frame, whatever goes wrong. Every request fails while the
  /// device has no network.
  static HttpCall Send(HttpRequest request, Callback onComplete);
  static HttpCall Get(std::string url, Callback onComplete);
  static int PendingCount();

  /// Sends requests for test domains to this address ("http://127.0.0.1:8080").
  static void RouteTestDomains(std::string_view address);
  /// Hands them to a transport instead; without one they fail like any unknown host.
  static void RouteTestDomains(std::shared_ptr<HttpTransport> transport);

 private:
  friend class Platform;
  static void Update();
  static void Reset();
};

}  // namespace platform
