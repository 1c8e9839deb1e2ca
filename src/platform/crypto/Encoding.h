#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string ToBase64(std::string_view bytes);
/// Skips white space; nothing for any other malformed text.
std::optional<std::string> FromBase64(std::string_view text);

/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

std::string Gzip(std::string_view bytes);
/// Nothing when the data is damaged or would expand beyond `limit` bytes.
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t limit = 256 << 20);

}  // namespace platform
