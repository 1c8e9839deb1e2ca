/*
 * Assembles multipart requests from headers and parts gathered beforehand. `SetHeader` and
 * `AddPart` fill the state, and `Build` writes the parts between boundary lines.
 */
#include "sdk/common/http/MultipartRequestBuilder.h"

#include "engine/text/Strings.h"
#include "platform/crypto/Crypto.h"

namespace sdk {

namespace {

// Header lines are joined with CRLF in `Build`, so a line break inside one would end it early and
// turn the rest into another line.
void RequireSingleLine(std::string_view text) {
  if (text.find_first_of("\r\n") != std::string_view::npos)
    throw std::invalid_argument("A header cannot contain a line break");
}

// For example, the name `a"b` becomes `"a%22b"`, so the inner quote cannot end the parameter.
std::string Quoted(std::string_view name) {
  using engine::strings::Replace;
  return '"' + Replace(Replace(Replace(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

}  // namespace

std::string RfcName(MultipartSubtype subtype) {
  return subtype == MultipartSubtype::Mixed ? "mixed" : "form-data";
}

void MultipartDocument::SetHeader(std::string_view name, std::string_view value) {
  RequireSingleLine(name);
  RequireSingleLine(value);
  if (_parts.empty()) {
    _builder.Header(name, value);
  } else {
    _parts.back().headers.Set(name, value);
  }
}

void MultipartDocument::AddPart(std::string_view contentType, Bytes body) {
  RequireSingleLine(contentType);
  _parts.push_back({{{"Content-Type", std::string(contentType)}}, std::move(body)});
}

HttpRequest MultipartDocument::Build() const {
  // The boundary is made on each call and the builder is copied below, so building leaves the
  // document unchanged and more parts can follow.
  const std::string boundary = platform::crypto::RandomGuid();
  Bytes body;
  for (const PartThing& part : _parts) {
    body += "--" + boundary + "\r\n";
    for (const auto& [name, value] : part.headers) body += name + ": " + value + "\r\n";
    body += "\r\n" + part.body + "\r\n";
  }
  // The trailing dashes mark the end of the body. Without parts, this line is the whole body.
  body += "--" + boundary + "--\r\n";
  return HttpRequestBuilder(_builder)
      .Header("Content-Type", "multipart/" + RfcName(_subtype) + "; boundary=" + boundary)
      .Body(std::move(body))
      .Build();
}

FormDataMultipartRequestBuilder& FormDataMultipartRequestBuilder::FormField(
    std::string_view name, std::string_view contentType, Bytes body, const FileName& filename) {
  std::string disposition = "form-data; name=" + Quoted(name);
  if (filename) disposition += "; filename=" + Quoted(*filename);
  return Part(contentType, std::move(body)).Header("Content-Disposition", disposition);
}

}  // namespace sdk
