#pragma once

#include <vector>
#include "platform/http/Url.h"
#include "sdk/common/json/JsonTable.h"

namespace sdk {

using Uri = platform::Url;

/// Throws FormatException unless the text is an absolute address.
Uri ToUri(std::string_view text);
/// Each part is escaped, so a "/" in one stays inside it. Parts often come from a server's answer:
/// an empty one, "." or "..", which the address would resolve away, throws FormatException.
Uri AddPathParts(Uri uri, const std::vector<std::string>& parts);
Uri AddQueryParam(Uri uri, std::string_view key,
                  const std::optional<std::string>& value = std::nullopt);

template <>
struct JsonCodec<Uri> {
  static Json Write(const Uri& uri, const JsonSerializerSettings&) { return uri.ToString(); }
  static void Read(const Json& json, Uri& uri, const JsonSerializerSettings&) {
    uri = ToUri(json.AsString());
  }
};

}  // namespace sdk
