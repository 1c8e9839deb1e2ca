#include "sdk/common/extensions/ByteExtensions.h"

#include <istream>
#include <iterator>
#include "engine/text/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/storage/Files.h"
#include "sdk/common/utils/Error.h"

namespace sdk {

namespace strings = engine::strings;

std::string ToMd5(std::string_view bytes) {
  return strings::ToUpper(platform::ToHex(platform::crypto::Md5(bytes)));
}

Bytes FromBase64(std::string_view text) {
  const std::optional<Bytes> bytes = platform::FromBase64(text);
  if (!bytes) throw FormatException("The text is not valid Base64");
  return *bytes;
}

std::string FileSafeToBase64(std::string_view bytes) {
  return strings::Replace(platform::ToBase64(bytes), "/", "_");
}

Bytes FileSafeFromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw FormatException("The text is not valid Base64");
  return FromBase64(strings::Replace(text, "_", "/"));
}

Bytes Compress(std::string_view bytes) { return platform::Gzip(bytes); }

Bytes Decompress(std::string_view bytes) {
  const std::optional<Bytes> expanded = platform::Gunzip(bytes);
  if (!expanded) throw FormatException("The compressed data is damaged");
  return *expanded;
}

void CompressToFile(std::string_view bytes, const std::string& file) {
  platform::files::Write(file, Compress(bytes));
}

Bytes DecompressFromFile(const std::string& file) {
  return Decompress(platform::files::Read(file));
}

Bytes ToByteArray(std::istream& source) {
  return Bytes(std::istreambuf_iterator<char>(source), {});
}

int ToInt(std::string_view text, std::optional<int> fallback) {
  return fallback ? strings::TryParseInt(text).value_or(*fallback) : strings::ParseInt(text);
}

int64_t ToLong(std::string_view text, std::optional<int64_t> fallback) {
  return fallback ? strings::TryParseInt64(text).value_or(*fallback) : strings::ParseInt64(text);
}

}  // namespace sdk
