#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/containers/OrderedMap.h"

namespace platform {

/// An absolute address of the form scheme://host[:port][/path][?query][#fragment].
struct Url {
  using Fields = engine::OrderedMap<std::string, std::string>;

  /// Refuses white space, control characters and user names.
  static std::optional<Url> Parse(std::string_view text);
  /// Percent-encodes all but letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  static std::string Unescape(std::string_view text);
  /// "a=1&b=2", for queries and form bodies.
  static std::string EncodeFields(const Fields& fields);
  static Fields DecodeFields(std::string_view text);

  std::string ToString() const;
  std::string PathAndQuery() const;
  bool IsLoopback() const;
  /// Whether the host is under a domain reserved for tests (".test", ".example", ".invalid",
  /// "example.com" and its like). Such hosts are the local services.
  bool IsTestDomain() const;

  std::string scheme;  ///< Lower case.
  std::string host;    ///< Lower case.
  std::optional<int> port;
  std::string path = "/";  ///< Still escaped.
  std::string query;       ///< Without the "?".
  std::string fragment;
};

}  // namespace platform
