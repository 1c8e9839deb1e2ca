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
  auto [entry, isNew] = _entries.try_emplace({&face, glyph});
  if (isNew) entry->second = Add(face, glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, uint32_t glyph) {
  constexpr float margin = TextLayout::kGlyphMargin;
  const GlyphBox box = face.Box(glyph);
  const glm::vec2 extent = (box.max - box.min + 2 * margin) * float{kPixelsPerEm};
  const glm::ivec2 size = glm::min(glm::ivec2(glm::ceil(extent)), kPageSize);
  const auto coverage = face.Rasterize(glyph, 2 * kPixelsPerEm, box.min - margin, 2 * size);
  const auto field = HalvedDistanceField(coverage, 2 * size, margin * kPixelsPerEm);

  const glm::ivec2 corner = Allocate(size);
  Bitmap& pixels = _pages.back()->EditPixels();
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&field[y * size.x], size.x, &pixels.bytes[(corner.y + y) * kPageSize + corner.x]);
  }
  return {.page = _pages.back().get(),
          .uvMin = glm::vec2(corner) / float{kPageSize},
          .uvMax = (glm::vec2(corner) + extent) / float{kPageSize}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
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
