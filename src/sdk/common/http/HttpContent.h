#pragma once

#include <any>
#include "platform/http/HttpMessage.h"
#include "sdk/common/extensions/ByteExtensions.h"
#include "sdk/common/json/JsonExtensions.h"

namespace sdk {

using platform::HttpHeaders;

/// Bytes as text, by their "Content-Type": Base64 for binary types, else decoded by the character
/// set. An unknown character set throws.
std::string BodyConverter(const Bytes& body, const HttpHeaders& headers);
/// "{a:1,b:2}"
std::string HeadersToString(const HttpHeaders& headers);
/// Sets every header of `from` on `into`.
void MergeHeaders(HttpHeaders& into, const HttpHeaders& from);

/// The headers and body of a request or response. The body is raw bytes, or any value that the JSON
/// layer turns into bytes.
template <class T>
class BaseHttpContent {
 public:
  static constexpr bool IsRaw = std::same_as<T, Bytes>;

  /// The stored body, else what the body function gives now.
  std::optional<T> Body() const { return _body || !BodyFunc ? _body : BodyFunc(); }
  /// What goes on the wire: the body function's result comes first.
  std::optional<T> BodyToSend() const { return BodyFunc ? BodyFunc() : _body; }
  void SetBody(std::optional<T> body) { _body = std::move(body); }

  std::string BodyAsString() const {
    const std::optional<T> body = BodyToSend();
    if constexpr (IsRaw) {
      return body ? BodyConverter(*body, Headers) : "";
    } else {
      return body ? sdk::ToJson(*body) : "";
    }
  }

  /// Marks that other components leave on this object; never stored or sent.
  void SetContext(const std::string& key, std::any value) { _context[key] = std::move(value); }
  template <class C>
  C GetContext(const std::string& key) const {
    return _context.contains(key) ? std::any_cast<C>(_context.at(key)) : C{};
  }

  void Dispose() { *this = {}; }

  HttpHeaders Headers;
  std::function<T()> BodyFunc;

 private:
  std::optional<T> _body;
  std::map<std::string, std::any> _context;
};

/// The "Headers" and "Body" members of raw content.
void DescribeContent(JsonTable& table, BaseHttpContent<Bytes>& content);

}  // namespace sdk
