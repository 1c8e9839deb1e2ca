#pragma once

#include <string>
#include <string_view>

namespace quillmoor {

/// Texts for display.
struct StringHelper {
  /// Grouped in the current culture, with two decimals when it has a positive fraction.
  static std::string GetFloatAsFormattedString(float amount);
  /// Removes each run from a "<" to the next ">" on the same line.
  static std::string StripTagsRegex(std::string_view source);
};

/// Base64 of UTF-8 text.
struct EncodeHelper {
  static std::string Base64Encode(std::string_view plainText);
  /// Throws `FormatError` for a malformed text.
  static std::string Base64Decode(std::string_view base64EncodedData);
};

}  // namespace quillmoor
