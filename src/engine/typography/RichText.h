#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the tags around a character ask for.
struct CharacterStyle {
  std::optional<glm::vec4> color;
  float sizeFactor = 1;  ///< Its size is the label's times this, plus `sizeOffset`.
  float sizeOffset = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool noBreak = false;
  int link = -1;    ///< Into `RichText::links`.
  int sprite = -1;  ///< Into `RichText::sprites`.

  bool operator==(const CharacterStyle&) const = default;
};

/// A text with its tags taken out: b, i, u, s, nobr, color, size, link, sprite and br.
/// Anything else in angle brackets is ordinary text.
struct RichText {
  /// Stands in `characters` for an inline sprite.
  static constexpr char32_t kSpriteCharacter = 0xFFFC;

  std::u32string characters;
  std::vector<CharacterStyle> styles;  ///< One for each character.
  std::vector<std::string> links;      ///< The id of each link.
  std::vector<std::string> sprites;    ///< The number or name of each inline sprite.

  static RichText Parse(std::string_view markup);
  static RichText Plain(std::string_view text);
};

}  // namespace engine
