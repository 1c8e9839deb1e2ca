/*
 * Runs HTTP transfers on one libcurl multi handle, moved on by polling instead of by threads.
 * Starting a request sets up an easy handle and adds it to the multi handle; polling an unfinished
 * exchange then drives all of the transport's transfers and hands each result to its owner. The
 * library is loaded at run time, and without it requests end in a failure response. The handles
 * are used without locks, so the exchanges of one transport must be started, polled and destroyed
 * without overlapping.
 */
#include "platform/http/CurlTransport.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cmath>

namespace platform {
namespace {

constexpr std::size_t kLargestBody = 256 << 20;
constexpr long kConnectTimeoutSeconds = 30;

/// libcurl's calls, opened with the first transport rather than at the program's start: a game
/// that speaks only to its local services never maps the library, nor the thirty that it needs in
/// turn, nor runs their set-up (some 6 ms of processor time a start).
struct Curl {
  // `decltype` takes only the type from the header and does not refer to the symbol, so the
  // program needs no link to the library.
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_nextheader) easy_nextheader;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;

  /// Null when the library or one of its calls is missing. Opened once, and kept.
  static const Curl* Open() {
    // A static local is initialised once even if threads race here, and a failure is remembered as
    // well: the library is not looked for again.
    static const std::optional<Curl> opened = []() -> std::optional<Curl> {
      void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
      if (!library) return std::nullopt;
      Curl curl{};
      bool complete = true;
      const auto find = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        complete = complete && call != nullptr;
      };
      find(curl.global_init, "curl_global_init");
      find(curl.easy_init, "curl_easy_init");
      find(curl.easy_cleanup, "curl_easy_cleanup");
      find(curl.easy_setopt, "curl_easy_setopt");
      find(curl.easy_getinfo, "curl_easy_getinfo");
      find(curl.easy_strerror, "curl_easy_strerror");
      find(curl.easy_nextheader, "curl_easy_nextheader");
      find(curl.multi_init, "curl_multi_init");
      find(curl.multi_cleanup, "curl_multi_cleanup");
      find(curl.multi_add_handle, "curl_multi_add_handle");
      find(curl.multi_remove_handle, "curl_multi_remove_handle");
      find(curl.multi_perform, "curl_multi_perform");
      find(curl.multi_info_read, "curl_multi_info_read");
      find(curl.slist_append, "curl_slist_append");
      find(curl.slist_free_all, "curl_slist_free_all");
      // The set-up is called only when all the pointers were found, since `||` stops at an
      // incomplete table.
      if (!complete || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
      return curl;
    }();
    return opened ? &*opened : nullptr;
  }
};

// Requires that Open succeeded. CurlExchange may rely on it because the transport makes one only
// when it has a multi handle, which it gets only from an opened library.
const Curl& TheCurl() { return *Curl::Open(); }

/// What every request gets when libcurl cannot be opened.
class MissingLibraryExchange : public HttpExchange {
 public:
  std::optional<HttpResponse> Poll() override {
    return HttpResponse::Failure("The network library libcurl.so.4 cannot be opened");
  }
};

class CurlExchange : public HttpExchange {
 public:
  CurlExchange(std::shared_ptr<void> multi, const HttpRequest& request, const Url& url)
      : _multi(std::move(multi)), _easy(TheCurl().easy_init()) {
    SetAddress(url);
    SetHeaders(request.headers);
    SetMethodAndBody(request);
    // Rounded up, since libcurl takes 0 as no time limit: 0.0004 seconds becomes 1 ms, not 0.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutSeconds * 1000)));
    Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // DriveAll gets from a finished handle back to its exchange through this pointer, and
    // ReceiveBody is given the same one. The object must therefore stay at its address, which is
    // why copying is deleted.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(CURLOPT_WRITEDATA, this);
    TheCurl().multi_add_handle(_multi.get(), _easy);
  }
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;
  ~CurlExchange() override {
    // The order matters: the easy handle leaves the multi handle before it is freed, and the
    // header lines go last because libcurl uses the list without copying it. Destroying an
    // unfinished exchange aborts its transfer.
    TheCurl().multi_remove_handle(_multi.get(), _easy);
    TheCurl().easy_cleanup(_easy);
    TheCurl().slist_free_all(_headerLines);
  }

  std::optional<HttpResponse> Poll() override {
    // Another exchange's poll may already have stored this result, and then nothing needs driving.
    // A successful response moves the body out, so it can be taken only once.
    if (!_result) DriveAll();
    if (!_result) return std::nullopt;
    if (*_result == CURLE_OK) return TakeResponse();
    return HttpResponse::Failure(TheCurl().easy_strerror(*_result),
                                 *_result == CURLE_OPERATION_TIMEDOUT);
  }

  std::int64_t BytesReceived() const override { return std::ssize(_body); }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // The call is variadic and converts nothing, so the value must already have the type libcurl
    // expects for the option: hence 1L rather than 1, and the cast to curl_off_t for the body
    // size.
    TheCurl().easy_setopt(_easy, option, value);
  }

  void SetAddress(const Url& url) {
    // libcurl copies the string, so the temporary may end with this statement.
    Set(CURLOPT_URL, url.ToString().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Requests to this machine bypass a proxy that the environment may name, which could not reach
    // this machine's loopback address.
    if (url.IsLoopback()) Set(CURLOPT_NOPROXY, "*");
  }

  void SetHeaders(const HttpHeaders& headers) {
    // A name and a bare colon removes a header of libcurl's own; a semicolon sends an empty one.
    AddHeaderLine("Expect:");
    // libcurl would otherwise label a body as a submitted web form when the caller gave no type.
    if (!headers.Find("Content-Type")) AddHeaderLine("Content-Type:");
    for (const auto& [name, value] : headers) {
      AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    }
    Set(CURLOPT_HTTPHEADER, _headerLines);
  }

  void AddHeaderLine(const std::string& line) {
    _headerLines = TheCurl().slist_append(_headerLines, line.c_str());
  }

  void SetMethodAndBody(const HttpRequest& request) {
    if (request.method == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !request.body.empty()) {
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
      // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once, and
      // without a size it would stop at the first zero byte. CUSTOMREQUEST changes just the verb,
      // so a GET with a body also comes this way.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
  }

  /// Moves every exchange of the transport on, and tells those that ended.
  void DriveAll() {
    int remaining = 0;
    TheCurl().multi_perform(_multi.get(), &remaining);
    // Reading a message takes it off the queue, so each ending is seen once and must be stored
    // with its exchange here, whichever exchange is being polled.
    while (const CURLMsg* message = TheCurl().multi_info_read(_multi.get(), &remaining)) {
      void* exchange = nullptr;
      TheCurl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
      static_cast<CurlExchange*>(exchange)->_result = message->data.result;
    }
  }

  HttpResponse TakeResponse() {
    long status = 0;
    TheCurl().easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
    curl_header* header = nullptr;
    // Passing the previous header asks for the one after it, and null starts the walk; -1 selects
    // the last request made on the handle.
    while ((header = TheCurl().easy_nextheader(_easy, CURLH_HEADER, -1, header))) {
      response.headers.Add(header->name, header->value);
    }
    response.headers.Remove("Content-Encoding");  // The body has been decoded.
    return response;
  }

  static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* exchange) {
    std::string& body = static_cast<CurlExchange*>(exchange)->_body;
    // A return value that differs from `count` makes libcurl end the transfer with a write error.
    // A body of exactly 268,435,456 bytes is still accepted; one more byte is not. The unnamed
    // parameter is the item size, which libcurl fixes at 1.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
  }

  std::shared_ptr<void> _multi;
  CURL* _easy;
  curl_slist* _headerLines = nullptr;
  std::string _body;
  std::optional<CURLcode> _result;
};

}  // namespace

CurlTransport::CurlTransport(std::optional<Url> gateway) : _gateway(std::move(gateway)) {
  if (const Curl* curl = Curl::Open()) {
    // The deleter closes the multi handle when its last owner goes, be it the transport or an
    // exchange.
    _multi = std::shared_ptr<void>(curl->multi_init(), curl->multi_cleanup);
  }
}

std::unique_ptr<HttpExchange> CurlTransport::Start(const HttpRequest& request) {
  if (!_multi) return std::make_unique<MissingLibraryExchange>();
  // Throws if the URL does not parse; Http has parsed it before it gets here.
  Url url = Url::Parse(request.url).value();
  if (!_gateway) return std::make_unique<CurlExchange>(_multi, request, url);

  HttpRequest forwarded = request;
  forwarded.headers.Set("Host", url.host);
  url.scheme = _gateway->scheme;
  url.host = _gateway->host;
  url.port = _gateway->port;
  return std::make_unique<CurlExchange>(_multi, forwarded, url);
}

}  // namespace platform
