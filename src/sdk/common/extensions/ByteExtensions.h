#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// Raw bytes; text in them is UTF-8.
using Bytes = std::string;

/// 32 upper-case hexadecimal digits.
std::string ToMd5(std::string_view bytes);
/// Throws FormatException.
Bytes FromBase64(std::string_view text);
/// Base64 with "_" for "/", so that it can name a file.
std::string FileSafeToBase64(std::string_view bytes);
Bytes FileSafeFromBase64(std::string_view text);

/// As gzip. Damaged or cut-off input throws FormatException.
Bytes Compress(std::string_view bytes);
Bytes Decompress(std::string_view bytes);
void CompressToFile(std::string_view bytes, const std::string& file);
Bytes DecompressFromFile(const std::string& file);

/// The rest of the stream.
Bytes ToByteArray(std::istream& source);

/// A text that is no such number gives `fallback`, or throws when there is none.
int ToInt(std::string_view text, std::optional<int> fallback = std::nullopt);
int64_t ToLong(std::string_view text, std::optional<int64_t> fallback = std::nullopt);

}  // namespace sdk
