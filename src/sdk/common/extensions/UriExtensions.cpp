#include "sdk/common/extensions/UriExtensions.h"

#include "platform/storage/Files.h"
#include "sdk/common/utils/Error.h"

namespace sdk {

Uri ToUri(std::string_view text) {
  const std::optional<Uri> uri = Uri::Parse(text);
  if (!uri) throw FormatException("Invalid URI: " + std::string(text));
  return *uri;
}

Uri AddPathParts(Uri uri, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    const std::string escaped = Uri::Escape(part);
    if (!platform::files::IsPlainName(escaped))
      throw FormatException("Cannot add the address part \"" + part + "\" to " + uri.ToString());
    if (!uri.path.ends_with('/')) uri.path += '/';
    uri.path += escaped;
  }
  return uri;
}

Uri AddQueryParam(Uri uri, std::string_view key, const std::optional<std::string>& value) {
  if (!uri.query.empty()) uri.query += '&';
  uri.query += Uri::Escape(key);
  if (value) uri.query += '=' + Uri::Escape(*value);
  return uri;
}

}  // namespace sdk
