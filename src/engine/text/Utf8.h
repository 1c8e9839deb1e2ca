#pragma once

#include <string>
#include <string_view>

/// Code points in UTF-8 text. A malformed byte reads as U+FFFD; nothing here throws.
namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the code point at `offset`, which must be inside the text, and moves past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
bool IsValid(std::string_view text);
/// Counted in code points.
std::size_t Length(std::string_view text);
std::string Substring(std::string_view text, std::size_t start,
                      std::size_t count = std::string::npos);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
/// The text without a leading byte order mark.
std::string_view WithoutBom(std::string_view text);

}  // namespace engine::utf8
