/*
 * Turns a number into display text, strips tags in one pass, and converts Base64 through the
 * platform layer, throwing where that reports a failed decode.
 */
#include "game/common/text/StringHelper.h"

#include <cmath>

#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/Game.h"
#include "platform/crypto/Encoding.h"

namespace quillmoor {

std::string StringHelper::GetFloatAsFormattedString(float amount) {
  return FormatValue(amount, std::fmod(amount, 1.f) > 0 ? "N2" : "N0", Culture::Current());
}

std::string StringHelper::StripTagsRegex(std::string_view source) {
  std::string stripped;
  for (std::size_t at = 0; at < source.size(); ++at) {
    // The search stops at a line break too, so a "<" with no ">" before it stays as plain text. In
    // "a<b>c" the run goes from 1 to 3, which leaves "ac".
    const std::size_t end = source[at] == '<' ? source.find_first_of(">\n", at) : source.npos;
    if (end != source.npos && source[end] == '>') {
      at = end;
    } else {
      stripped += source[at];
    }
  }
  return stripped;
}

std::string EncodeHelper::Base64Encode(std::string_view plainText) {
  return platform::ToBase64(plainText);
}

std::string EncodeHelper::Base64Decode(std::string_view base64EncodedData) {
  const auto decoded = platform::FromBase64(base64EncodedData);
  if (!decoded) throw FormatError("The text is not Base64");
  return *decoded;
}

}  // namespace quillmoor
