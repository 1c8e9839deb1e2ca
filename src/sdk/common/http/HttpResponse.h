#pragma once

#include <fmt/format.h>
#include "sdk/common/http/HttpRequest.h"

namespace sdk {

/// An answer of any status. Responses are shared, since a cache hands the same one to many callers.
template <class T>
struct TypedHttpResponse : BaseHttpContent<T> {
  /// A new response with this one's request, status and headers, but none of its marks. The body is
  /// kept as it is for the same type, and otherwise as the raw body.
  template <class U = T>
  std::shared_ptr<TypedHttpResponse<U>> Copy() const {
    const auto copy = std::make_shared<TypedHttpResponse<U>>();
    copy->StatusCode = StatusCode;
    copy->Request = Request;
    copy->Headers = this->Headers;
    if constexpr (std::same_as<U, T>) {
      copy->SetBody(this->Body());
      copy->RawBody = RawBody;
    } else if constexpr (std::same_as<T, Bytes>) {
      copy->RawBody = this->Body();
    }
    return copy;
  }

  bool IsSuccess() const { return StatusCode >= 200 && StatusCode < 300; }
  std::string BodyAsString() const {
    if (RawBody && !this->Body()) return BodyConverter(*RawBody, this->Headers);
    return BaseHttpContent<T>::BodyAsString();
  }
  std::string ToString() const {
    return fmt::format("{{StatusCode:{},Headers:{},Body:{}}}", StatusCode,
                       HeadersToString(this->Headers), BodyAsString());
  }
  void Dispose() {
    BaseHttpContent<T>::Dispose();
    Request.reset();
    RawBody.reset();
  }

  void DescribeJson(JsonTable& table)
    requires std::same_as<T, Bytes>
  {
    DescribeContent(table.Member("StatusCode", StatusCode).Member("Request", Request), *this);
  }

  int StatusCode = 0;
  std::optional<HttpRequest> Request;
  std::optional<Bytes> RawBody;  ///< Of a typed response: the body before it was parsed.
};

template <class T>
using TypedResponsePtr = std::shared_ptr<TypedHttpResponse<T>>;
using HttpResponse = TypedHttpResponse<Bytes>;
using HttpResponsePtr = std::shared_ptr<HttpResponse>;

/// `HttpResponseBuilder::Create(request).StatusCode(200).Body(bytes).Build()`
template <class T>
class TypedHttpResponseBuilder {
  using Builder = TypedHttpResponseBuilder;

 public:
  static Builder Create(HttpRequest request) {
    Builder builder;
    builder._response.Request = std::move(request);
    return builder;
  }
  template <class U>
  static Builder From(const TypedHttpResponse<U>& response) {
    Builder builder;
    builder._response = *response.template Copy<T>();
    return builder;
  }

  Builder& StatusCode(int status) {
    _response.StatusCode = status;
    return *this;
  }
  Builder& Headers(HttpHeaders headers) {
    _response.Headers = std::move(headers);
    return *this;
  }
  Builder& AddHeader(std::string_view name, std::string_view value) {
    _response.Headers.Set(name, value);
    return *this;
  }
  Builder& Body(std::optional<T> body) {
    _response.SetBody(std::move(body));
    return *this;
  }

  TypedResponsePtr<T> Build() const { return _response.Copy(); }

 private:
  TypedHttpResponse<T> _response;
};

using HttpResponseBuilder = TypedHttpResponseBuilder<Bytes>;

}  // namespace sdk
