#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One glyph of a shaped run. Lengths are in ems, y upwards.
struct ShapedGlyph {
  uint32_t id = 0;
  int character = 0;  ///< Position in the run of the first character it stands for.
  float advance = 0;
  glm::vec2 offset{0};
};

/// The ink of a glyph around its origin, in ems.
struct GlyphBox {
  glm::vec2 min{0};
  glm::vec2 max{0};

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
};

/// One font file: its metrics, shaping and outlines. Faces are opened once and live for the run.
class FontFace {
 public:
  /// Opens a font by absolute path or by its path under the system's font folder. Logs once and
  /// returns null when it cannot be read.
  static FontFace* Open(const std::string& file);
  ~FontFace();

  float Ascender() const;
  float Descender() const;  ///< Negative.
  float CapHeight() const;
  bool Has(char32_t character) const;

  /// Applies kerning and mark placement. Ligatures stay apart so that each letter has its own quad.
  std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
  GlyphBox Box(uint32_t glyph) const;

  /// Coverage of a glyph, bottom row first, in an image whose bottom left lies at `origin` (ems).
  std::vector<uint8_t> Rasterize(uint32_t glyph, int pixelsPerEm, glm::vec2 origin,
                                 glm::ivec2 size) const;

 private:
  struct Handles;
  explicit FontFace(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> _handles;
};

}  // namespace engine
