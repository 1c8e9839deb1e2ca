/*
 * Offers fluent builders for multipart POST requests, either mixed or form-data.
 * `MultipartDocument` holds the request builder and the parts, while the template above it adds
 * the chaining calls and returns the concrete type, so a chain can mix shared and form-specific
 * calls. `Build` comes last and turns the gathered state into a request.
 */
#pragma once

#include "sdk/common/http/HttpRequest.h"

namespace sdk {

enum class MultipartSubtype { Mixed, FormData };
/// "mixed" or "form-data".
std::string RfcName(MultipartSubtype subtype);

/// A multipart POST under construction.
class MultipartDocument {
 public:
  /// A new request with a new boundary.
  HttpRequest Build() const;

 protected:
  MultipartDocument(const Uri& uri, MultipartSubtype subtype)
      : _subtype(subtype), _builder(HttpRequestBuilder::Post(uri)) {}

  // `Header("X", "1").StringPart("a").Header("Y", "2")` puts X on the request and Y on the part.
  void SetHeader(std::string_view name, std::string_view value);
  void AddPart(std::string_view contentType, Bytes body);

  // The charset is only declared, not converted to, so text passed in must already be UTF-8.
  static constexpr const char* TextType = "text/plain; charset=UTF-8";
  static constexpr const char* JsonType = "application/json; charset=UTF-8";

 private:
  struct PartThing {
    HttpHeaders headers;
    Bytes body;
  };

  MultipartSubtype _subtype;
  HttpRequestBuilder _builder;
  // Kept in the order of the calls, which is the order `Build` writes them in. Whether it is empty
  // decides where `SetHeader` puts a header.
  std::vector<PartThing> _parts;
};

/// The fluent operations of the builder `T`.
template <class T, MultipartSubtype Subtype>
class AbstractMultipartRequestBuilder : public MultipartDocument {
 public:
  // `T` must be the class that derives from this template, since the calls below cast `*this` to
  // `T&` without a check.
  explicit AbstractMultipartRequestBuilder(const Uri& uri) : MultipartDocument(uri, Subtype) {}
  static T Create(const HttpRequestBuilder::Target& uri) { return T(uri); }

  /// Goes on the latest part, or on the request while there is none. A line break throws.
  T& Header(std::string_view name, std::string_view value) {
    SetHeader(name, value);
    return static_cast<T&>(*this);
  }
  T& Part(std::string_view contentType, Bytes body) {
    AddPart(contentType, std::move(body));
    return static_cast<T&>(*this);
  }
  // Reads the stream during the call, so it need not outlive the builder.
  T& Part(std::string_view contentType, std::istream& body) {
    return Part(contentType, ToByteArray(body));
  }
  T& StringPart(std::string body) { return Part(TextType, std::move(body)); }
  T& JsonPart(const auto& body) { return Part(JsonType, sdk::ToJson(body)); }
};

class MixedMultipartRequestBuilder final
    : public AbstractMultipartRequestBuilder<MixedMultipartRequestBuilder,
                                             MultipartSubtype::Mixed> {
 public:
  using AbstractMultipartRequestBuilder::AbstractMultipartRequestBuilder;
};

/// A form of named fields. Quotes and line breaks in names are percent-encoded.
class FormDataMultipartRequestBuilder final
    : public AbstractMultipartRequestBuilder<FormDataMultipartRequestBuilder,
                                             MultipartSubtype::FormData> {
  using Builder = FormDataMultipartRequestBuilder;
  using FileName = std::optional<std::string>;

 public:
  using AbstractMultipartRequestBuilder::AbstractMultipartRequestBuilder;

  // Adds a part and then sets its Content-Disposition, so a following `Header` call goes on the
  // same field. An absent `filename` leaves that parameter out, while an empty string still writes
  // `filename=""`.
  Builder& FormField(std::string_view name, std::string_view contentType, Bytes body,
                     const FileName& filename = {});
  Builder& FormField(std::string_view name, std::string_view contentType, std::istream& body,
                     const FileName& filename = {}) {
    return FormField(name, contentType, ToByteArray(body), filename);
  }
  Builder& StringFormField(std::string_view name, std::string body, const FileName& filename = {}) {
    return FormField(name, TextType, std::move(body), filename);
  }
  Builder& JsonFormField(std::string_view name, const auto& body, const FileName& filename = {}) {
    return FormField(name, JsonType, sdk::ToJson(body), filename);
  }
};

}  // namespace sdk
