#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/typography/fonts/FontFace.h"

namespace engine {

class Texture;

/// The distance fields of the glyphs drawn so far. One field serves every size, weight and outline.
/// A glyph is rasterised when first drawn, so a run that draws nothing never pays for it.
class GlyphAtlas {
 public:
  /// The part of a page that covers a glyph's ink and `TextLayout::kGlyphMargin` around it.
  struct Entry {
    const Texture* page = nullptr;
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{0};
    /// Where the field stands at its edge or above, as parts of the entry from its lower left:
    /// the glyph's ink as the field has it, which may reach past the box the font gives.
    glm::vec2 inkMin{0};
    glm::vec2 inkMax{1};
  };

  static GlyphAtlas& Shared();

  const Entry& Find(const FontFace& face, uint32_t glyph);

 private:
  Entry Add(const FontFace& face, uint32_t glyph);
  glm::ivec2 Allocate(glm::ivec2 size);

  std::map<std::pair<const FontFace*, uint32_t>, Entry> _entries;
  std::vector<std::shared_ptr<Texture>> _pages;
  glm::ivec2 _cursor{0};
  int _shelfHeight = 0;
};

}  // namespace engine
