/*
 * Keeps header fields as a list searched from the front, and builds form bodies and failure
 * answers. Lookup, change and removal share one name test, so "content-type" finds "Content-Type".
 * A form fills the request's body and its header in one go, because the boundary that separates
 * the parts must be the one the header announces.
 */
#include "platform/http/HttpMessage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace platform {
namespace {

// The test refers to the text of `name` without copying it, so it must not outlive that text.
auto Named(std::string_view name) {
  return [name](const HttpHeaders::Field& field) {
    return engine::strings::EqualsIgnoreCase(field.first, name);
  };
}

/// Keeps a text from ending its quotes or its line in a part's header.
std::string Inert(std::string_view text) {
  using engine::strings::Replace;
  return Replace(Replace(Replace(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(_fields, Named(name));
  return found == _fields.end() ? std::nullopt : std::optional(found->second);
}

std::string HttpHeaders::Get(std::string_view name) const { return Find(name).value_or(""); }

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  const auto found = std::ranges::find_if(_fields, Named(name));
  if (found == _fields.end()) {
    _fields.emplace_back(name, value);
  } else {
    found->second = value;
  }
}

// Adding "b" to a field that holds "a" leaves a single field "a, b" in its old place.
void HttpHeaders::Add(std::string_view name, std::string_view value) {
  const std::optional<std::string> earlier = Find(name);
  Set(name, earlier ? fmt::format("{}, {}", *earlier, value) : std::string(value));
}

void HttpHeaders::Remove(std::string_view name) { std::erase_if(_fields, Named(name)); }

void HttpRequest::SetMultipartBody(const std::vector<FormPart>& parts) {
  // The contents go in unaltered, so a fresh random boundary is what keeps them from being taken
  // for the end of a part.
  const std::string boundary = ToHex(crypto::RandomBytes(16));
  headers.Set("Content-Type", "multipart/form-data; boundary=" + boundary);
  body.clear();
  for (const FormPart& part : parts) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary,
                        Inert(part.name));
    if (!part.fileName.empty()) body += fmt::format("; filename=\"{}\"", Inert(part.fileName));
    if (!part.contentType.empty()) body += "\r\nContent-Type: " + Inert(part.contentType);
    body += "\r\n\r\n" + part.contents + "\r\n";
  }
  body += fmt::format("--{}--\r\n", boundary);
}

// The status stays 0, which is what IsNetworkError tests.
HttpResponse HttpResponse::Failure(std::string error, bool timedOut) {
  return {.error = std::move(error), .timedOut = timedOut};
}

}  // namespace platform
