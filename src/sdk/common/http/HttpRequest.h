#pragma once

#include "sdk/common/extensions/UriExtensions.h"
#include "sdk/common/http/HttpContent.h"

namespace sdk {

enum class HttpRequestMethod { GET, POST, PUT, PATCH, DELETE, HEAD };

/// Where and how a request is sent.
struct HttpRequestOptions {
  HttpRequestMethod Method = HttpRequestMethod::GET;
  sdk::Uri Uri;
  std::optional<int> Timeout;  ///< Milliseconds; without one the global time-out applies.
  bool IgnoreNetworkState = false;
  bool LoggingDisabled = false;
};

namespace detail {
std::string RequestToString(const HttpRequestOptions& options, const HttpHeaders& headers,
                            const std::string& body);
void DescribeRequest(JsonTable& table, HttpRequestOptions& options);
/// False, with a warning, for a method that takes no body.
bool CheckBodyAllowed(HttpRequestMethod method);
}  // namespace detail

template <class T>
struct TypedHttpRequest : HttpRequestOptions, BaseHttpContent<T> {
  std::string ToString() const {
    return detail::RequestToString(*this, this->Headers, this->BodyAsString());
  }
  void DescribeJson(JsonTable& table)
    requires std::same_as<T, Bytes>
  {
    detail::DescribeRequest(table, *this);
    DescribeContent(table, *this);
  }
};

using HttpRequest = TypedHttpRequest<Bytes>;

/// `HttpRequestBuilder::Post(uri).Header("A", "1").Body(bytes).Build()`
template <class T>
class TypedHttpRequestBuilder {
  using Builder = TypedHttpRequestBuilder;

 public:
  /// An address, or its text; a text that is not an absolute address throws.
  struct Target : sdk::Uri {
    Target(sdk::Uri uri) : sdk::Uri(std::move(uri)) {}
    Target(const std::convertible_to<std::string_view> auto& text) : sdk::Uri(ToUri(text)) {}
  };

  static Builder Get(Target uri) { return Builder().Method(HttpRequestMethod::GET).Uri(uri); }
  static Builder Post(Target uri) { return Get(uri).Method(HttpRequestMethod::POST); }
  static Builder Put(Target uri) { return Get(uri).Method(HttpRequestMethod::PUT); }
  static Builder Patch(Target uri) { return Get(uri).Method(HttpRequestMethod::PATCH); }
  static Builder Delete(Target uri) { return Get(uri).Method(HttpRequestMethod::DELETE); }
  static Builder Head(Target uri) { return Get(uri).Method(HttpRequestMethod::HEAD); }

  /// Copies a request; its body only if that is of this builder's type.
  template <class U>
  static Builder From(const TypedHttpRequest<U>& request) {
    Builder builder;
    static_cast<HttpRequestOptions&>(builder._request) = request;
    builder._request.Headers = request.Headers;
    if constexpr (std::same_as<U, T>) {
      builder._request.BodyFunc = request.BodyFunc;
      if (!request.BodyFunc) builder._request.SetBody(request.Body());
    }
    return builder;
  }

  Builder& Method(HttpRequestMethod method) { return Set(_request.Method, method); }
  Builder& Uri(Target uri) { return Set<sdk::Uri>(_request.Uri, std::move(uri)); }
  Builder& Timeout(std::optional<int> ms) { return Set(_request.Timeout, ms); }
  Builder& IgnoreNetworkState() { return Set(_request.IgnoreNetworkState, true); }
  Builder& DisableLogging() { return Set(_request.LoggingDisabled, true); }
  Builder& ClearHeaders() { return Set(_request.Headers, HttpHeaders()); }
  Builder& BodyFunc(std::function<T()> function) {
    return Set(_request.BodyFunc, std::move(function));
  }

  Builder& Header(std::string_view name, std::string_view value) {
    _request.Headers.Set(name, value);
    return *this;
  }
  /// The raw builder merges these into its headers; a typed one replaces its headers.
  Builder& Headers(const HttpHeaders& headers) {
    if (!_request.IsRaw) ClearHeaders();
    MergeHeaders(_request.Headers, headers);
    return *this;
  }
  Builder& Body(std::optional<T> body) {
    _request.SetBody(std::move(body));
    return *this;
  }

  TypedHttpRequest<T> Build() const {
    TypedHttpRequest<T> request = _request;
    if ((request.BodyFunc || request.Body()) && !detail::CheckBodyAllowed(request.Method)) {
      request.BodyFunc = nullptr;
      request.SetBody(std::nullopt);
    }
    return request;
  }

 private:
  template <class Field>
  Builder& Set(Field& field, Field value) {
    field = std::move(value);
    return *this;
  }

  TypedHttpRequest<T> _request;
};

using HttpRequestBuilder = TypedHttpRequestBuilder<Bytes>;

/// What the backends fold into every request.
struct HttpGlobals {
  HttpHeaders Headers;
  int Timeout = 0;  ///< Milliseconds.
};
using IHttpGlobals = HttpGlobals;

/// The request as it is sent: its own headers and time-out hold over the global ones.
HttpRequest WithGlobals(const HttpRequest& request, const HttpGlobals& globals);

}  // namespace sdk
