#include "platform/http/CurlTransport.h"

#include <curl/curl.h>

#include <cmath>

namespace platform {
namespace {

constexpr std::size_t kLargestBody = 256 << 20;
constexpr long kConnectTimeoutSeconds = 30;

class CurlExchange : public HttpExchange {
 public:
  CurlExchange(std::shared_ptr<void> multi, const HttpRequest& request, const Url& url)
      : _multi(std::move(multi)), _easy(curl_easy_init()) {
    SetAddress(url);
    SetHeaders(request.headers);
    SetMethodAndBody(request);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutSeconds * 1000)));
    Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_multi.get(), _easy);
  }
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;
  ~CurlExchange() override {
    curl_multi_remove_handle(_multi.get(), _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerLines);
  }

  std::optional<HttpResponse> Poll() override {
    if (!_result) DriveAll();
    if (!_result) return std::nullopt;
    if (*_result == CURLE_OK) return TakeResponse();
    return HttpResponse::Failure(curl_easy_strerror(*_result),
                                 *_result == CURLE_OPERATION_TIMEDOUT);
  }

  std::int64_t BytesReceived() const override { return std::ssize(_body); }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(_easy, option, value);
  }

  void SetAddress(const Url& url) {
    Set(CURLOPT_URL, url.ToString().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (url.IsLoopback()) Set(CURLOPT_NOPROXY, "*");
  }

  void SetHeaders(const HttpHeaders& headers) {
    // A name and a bare colon removes a header of libcurl's own; a semicolon sends an empty one.
    AddHeaderLine("Expect:");
    if (!headers.Find("Content-Type")) AddHeaderLine("Content-Type:");
    for (const auto& [name, value] : headers) {
      AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    }
    Set(CURLOPT_HTTPHEADER, _headerLines);
  }

  void AddHeaderLine(const std::string& line) {
    _headerLines = curl_slist_append(_headerLines, line.c_str());
  }

  void SetMethodAndBody(const HttpRequest& request) {
    if (request.method == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !request.body.empty()) {
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
  }

  /// Moves every exchange of the transport on, and tells those that ended.
  void DriveAll() {
    int remaining = 0;
    curl_multi_perform(_multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining)) {
      void* exchange = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
      static_cast<CurlExchange*>(exchange)->_result = message->data.result;
    }
  }

  HttpResponse TakeResponse() {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header))) {
      response.headers.Add(header->name, header->value);
    }
    response.headers.Remove("Content-Encoding");  // The body has been decoded.
    return response;
  }

  static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* exchange) {
    std::string& body = static_cast<CurlExchange*>(exchange)->_body;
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
  [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = std::shared_ptr<void>(curl_multi_init(), curl_multi_cleanup);
}

std::unique_ptr<HttpExchange> CurlTransport::Start(const HttpRequest& request) {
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
