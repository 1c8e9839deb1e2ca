#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. Case and white space mean ASCII here; see Culture for texts
/// that the player reads.
namespace engine::strings {

enum class EmptyParts { Keep, Remove };

bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

/// An empty text gives one empty part, unless empty parts are removed.
std::vector<std::string> Split(std::string_view text, char separator,
                               EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// The whole text must be the value, apart from white space around it. The culture is invariant.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
// These throw FormatError.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// A 64-bit FNV-1a hash: the same in every run and build. Chain calls through `seed`.
std::uint64_t StableHash(std::string_view text, std::uint64_t seed = 0xCBF29CE484222325);

}  // namespace engine::strings
