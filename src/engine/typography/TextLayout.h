#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/typography/ShapedText.h"

namespace engine {

/// The box a text is set in and how it is set. Lengths are in the label's units, y upwards.
struct TextFrame {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  glm::vec2 min{0};
  glm::vec2 size{0};
  glm::vec2 alignment{0.5f};  ///< (0, 0) is bottom left, (1, 1) top right.
  float fontSize = 36;
  float minFontSize = 36;  ///< Below `fontSize`, the text shrinks until it fits.
  float lineSpacing = 1;   ///< Times the font's own.
  bool wrap = true;

  bool operator==(const TextFrame&) const = default;
};

/// One glyph or inline sprite in its place. Effects may move `corners` and change `tint`.
struct GlyphQuad {
  std::array<glm::vec2, 4> corners{};  ///< Bottom left, top left, top right, bottom right.
  glm::vec4 tint{1};
  bool isVisible = false;  ///< False for spaces and line breaks.
  int character = 0;       ///< Position in the text without its tags.
  int line = 0;
  float origin = 0;  ///< Where the pen stood.
  float advance = 0;
  float baseline = 0;
  float size = 0;  ///< The font size here.
};

/// A shaped text broken into lines and aligned: one quad for each of its items.
struct TextLayout {
  /// Ems of distance field around each glyph; weight, outline and softness must fit in it.
  static constexpr float kGlyphMargin = 0.21875f;

  std::vector<GlyphQuad> quads;
  glm::vec2 min{0};  ///< Bounds of the lines.
  glm::vec2 max{0};
  float fontSize = 0;  ///< After shrinking.
  int lineCount = 0;

  static TextLayout Arrange(const ShapedText& text, const TextFrame& frame);
  /// The room the text takes at the frame's full font size when wrapped at `width`.
  static glm::vec2 Measure(const ShapedText& text, const TextFrame& frame, float width);

  /// The position of the character under a point.
  std::optional<int> CharacterAt(glm::vec2 point) const;
};

}  // namespace engine
