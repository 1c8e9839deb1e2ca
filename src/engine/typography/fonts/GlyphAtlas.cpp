/*
 * Keeps a distance field for each pair of face and glyph, packed into square texture pages. The
 * first `Find` for a pair rasterises the glyph at twice the final size, halves it into a field,
 * reserves room and copies it in. Later calls return the stored entry. Entries point at their
 * page, so pages are kept for as long as the atlas.
 */
#include "engine/typography/fonts/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/typography/TextLayout.h"
#include "engine/typography/fonts/DistanceField.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPixelsPerEm = 64;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, uint32_t glyph) {
  // Map entries do not move, so returned references outlast later insertions.
  auto [entry, isNew] = _entries.try_emplace({&face, glyph});
  if (isNew) entry->second = Add(face, glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, uint32_t glyph) {
  constexpr float margin = TextLayout::kGlyphMargin;
  const GlyphBox box = face.Box(glyph);
  const glm::vec2 extent = (box.max - box.min + 2 * margin) * float{kPixelsPerEm};
  // A box 0.5 em wide with a margin of 0.1 em needs 0.7 * 64 = 44.8 texels, hence 45. The texture
  // coordinates below use the unrounded 44.8, so the quad keeps its exact proportions.
  const glm::ivec2 size = glm::min(glm::ivec2(glm::ceil(extent)), kPageSize);
  const auto coverage = face.Rasterize(glyph, 2 * kPixelsPerEm, box.min - margin, 2 * size);
  const auto field = HalvedDistanceField(coverage, 2 * size, margin * kPixelsPerEm);

  // Must come before `_pages.back()` is read, since it may add a page.
  const glm::ivec2 corner = Allocate(size);
  Bitmap& pixels = _pages.back()->EditPixels();
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&field[y * size.x], size.x, &pixels.bytes[(corner.y + y) * kPageSize + corner.x]);
  }
  glm::ivec2 low = size, high(-1);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The edge value 0.5 is stored as 128, so the edge itself counts as ink.
      if (field[y * size.x + x] < 128) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  // A texel stands for the square around its centre. Without ink, the whole entry is kept.
  const bool inked = high.x >= 0;
  return {
      .page = _pages.back().get(),
      .uvMin = glm::vec2(corner) / float{kPageSize},
      .uvMax = (glm::vec2(corner) + extent) / float{kPageSize},
      .inkMin = inked ? glm::vec2(low) / extent : glm::vec2(0),
      .inkMax = inked ? glm::min((glm::vec2(high) + 1.f) / extent, glm::vec2(1)) : glm::vec2(1)};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
  // Glyphs fill shelves from left to right. At x = 1000 a glyph 45 wide would end at 1045, past
  // 1024, so it starts a new shelf above the tallest glyph of this one. The page check follows,
  // because the new shelf may not fit.
  if (_cursor.x + size.x > kPageSize) {
    _cursor = {0, _cursor.y + _shelfHeight};
    _shelfHeight = 0;
  }
  if (_pages.empty() || _cursor.y + size.y > kPageSize) {
    _pages.push_back(Texture::FromBitmap(Bitmap::Blank(kPageSize, kPageSize, PixelFormat::R8)));
    _cursor = {0, 0};
    _shelfHeight = 0;
  }
  const glm::ivec2 corner = _cursor;
  _cursor.x += size.x;
  _shelfHeight = std::max(_shelfHeight, size.y);
  return corner;
}

}  // namespace engine
