/*
 * Decodes the five XML entities and capitalizes the first character of UTF-8 text.
 */
#include "game/ui/screens/localization/legacy/StringExtensions.h"

#include "engine/text/Culture.h"
#include "engine/text/Strings.h"

namespace quillmoor {

std::string StringExtensions::UnescapeXML(std::string s) {
  constexpr std::pair<const char*, const char*> kEntities[] = {
      {"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}};
  // The ampersand goes last, so "&amp;lt;" becomes "&lt;" and is not decoded a second time.
  for (const auto& [entity, character] : kEntities) s = strings::Replace(s, entity, character);
  return s;
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input is null or empty");
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  // Skips continuation bytes, so a two-byte "é" reaches ToUpper whole.
  const auto rest = std::find_if_not(input.begin() + 1, input.end(), continuesCharacter);
  return Culture::Current().ToUpper({input.begin(), rest}).append(rest, input.end());
}

}  // namespace quillmoor
