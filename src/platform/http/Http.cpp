/*
 * Checks requests, sends each to the right transport and reports the outcomes from a polled
 * update. Sending stores an exchange and its callback under a rising id, and the returned handle
 * holds that id, by which it can abort or query the call. Update polls the stored exchanges in
 * order of sending, removes those that ended and runs their callbacks. A request that fails the
 * checks gets an exchange too, so its callback also waits for an update instead of running inside
 * the send.
 */
#include "platform/http/Http.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/http/CurlTransport.h"

namespace platform {
namespace {

/// A request that failed before it was sent. It still ends in a later frame, like any other.
class RefusedExchange : public HttpExchange {
 public:
  explicit RefusedExchange(std::string reason) : _reason(std::move(reason)) {}

  std::optional<HttpResponse> Poll() override { return HttpResponse::Failure(_reason); }

 private:
  std::string _reason;
};

struct PendingCall {
  std::unique_ptr<HttpExchange> exchange;
  Http::Callback onComplete;
};

struct HttpState {
  int lastId = 0;
  std::map<int, PendingCall> pending;  ///< By id, so in the order of sending.
  std::shared_ptr<HttpTransport> internet;
  std::shared_ptr<HttpTransport> testDomains;
};

HttpState& State() {
  static HttpState& state = *new HttpState;  // Never freed: destructors may abort their calls.
  return state;
}

bool IsSafeToSpeak(const Url& url) {
  return url.scheme == "https" || (url.scheme == "http" && url.IsLoopback());
}

bool IsToken(std::string_view text) {
  // Colon and semicolon are barred because they end the name in the header lines handed to
  // libcurl. The byte is unsigned because `isgraph` is undefined for negative values.
  return !text.empty() && std::ranges::all_of(text, [](unsigned char byte) {
    return std::isgraph(byte) && byte != ':' && byte != ';';
  });
}

bool IsWellFormed(const HttpRequest& request) {
  // The explicit length keeps the zero byte in the set. A line break inside a value would begin
  // another header, and a zero byte would cut the line short.
  constexpr std::string_view kLineBreakers("\r\n\0", 3);
  return IsToken(request.method) && std::ranges::all_of(request.headers, [&](const auto& field) {
           return IsToken(field.first) &&
                  field.second.find_first_of(kLineBreakers) == std::string::npos;
         });
}

std::unique_ptr<HttpExchange> Refuse(const char* reason) {
  return std::make_unique<RefusedExchange>(reason);
}

std::unique_ptr<HttpExchange> Start(const HttpRequest& request) {
  const std::optional<Url> url = Url::Parse(request.url);
  if (!url) return Refuse("Malformed URL");
  if (!IsWellFormed(request)) return Refuse("Malformed method or header");
  if (!Device::Profile().IsOnline()) return Refuse("No network connection");

  // Test domains are settled before the check for https, so plain http to them is allowed, and
  // without a route they are refused rather than sent to the internet.
  if (url->IsTestDomain() && (url->scheme == "http" || url->scheme == "https")) {
    if (!State().testDomains) return Refuse("Cannot resolve destination host");
    return State().testDomains->Start(request);
  }
  if (!IsSafeToSpeak(*url)) return Refuse("Only https, or http to this machine, is allowed");
  if (!State().internet) State().internet = std::make_shared<CurlTransport>();
  return State().internet->Start(request);
}

}  // namespace

// The extracted entry lives until the function returns, so the exchange and the callback are
// destroyed after the map is whole again. The callback is not run.
void HttpCall::Abort() const { const auto aborted = State().pending.extract(_id); }

bool HttpCall::IsRunning() const { return State().pending.contains(_id); }

std::int64_t HttpCall::BytesReceived() const {
  return IsRunning() ? State().pending.at(_id).exchange->BytesReceived() : 0;
}

HttpCall Http::Send(HttpRequest request, Callback onComplete) {
  // Ids are not reused, even after a reset, so an old handle cannot reach a newer call.
  const int id = ++State().lastId;
  State().pending.emplace(id, PendingCall{Start(request), std::move(onComplete)});
  return HttpCall(id);
}

HttpCall Http::Get(std::string url, Callback onComplete) {
  return Send({.url = std::move(url)}, std::move(onComplete));
}

int Http::PendingCount() { return static_cast<int>(State().pending.size()); }

void Http::RouteTestDomains(std::string_view address) {
  const std::optional<Url> gateway = Url::Parse(address);
  // The gateway must meet the same rule as ordinary addresses, since requests to test domains skip
  // that check.
  if (!gateway || !IsSafeToSpeak(*gateway)) {
    throw std::invalid_argument(
        fmt::format("{} is neither https nor http to this machine", address));
  }
  RouteTestDomains(std::make_shared<CurlTransport>(gateway));
}

void Http::RouteTestDomains(std::shared_ptr<HttpTransport> transport) {
  State().testDomains = std::move(transport);
}

void Http::Update() {
  // Callbacks send and abort requests, so each next one is looked up afresh; new ones wait a frame.
  auto& pending = State().pending;
  const int lastId = State().lastId;
  for (int id = 0;;) {
    // Searching above the last id works even when a callback has removed that entry or its
    // neighbours, where a kept iterator might dangle.
    const auto next = pending.upper_bound(id);
    if (next == pending.end() || next->first > lastId) return;
    id = next->first;
    const std::optional<HttpResponse> response = next->second.exchange->Poll();
    if (!response) continue;
    // The entry leaves the map before the callback runs, so the call no longer counts as running
    // and the callback may send, abort or reset freely.
    const Callback onComplete = std::move(pending.extract(next).mapped().onComplete);
    if (onComplete) engine::Guarded("Http", [&] { onComplete(*response); });
  }
}

void Http::Reset() {
  // The calls move to a local first, so whatever their destruction sets off finds an empty map.
  // They are dropped without running their callbacks, after both transports have been released.
  const auto aborted = std::exchange(State().pending, {});
  State().internet.reset();
  State().testDomains.reset();
}

}  // namespace platform
