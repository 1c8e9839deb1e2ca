/*
 * Turns a rectangle of a texture into textured quads: one for a plain sprite, up to nine for a
 * sliced one, or a grid for a tiled one. Create and ReadFrom work out the texture coordinates and
 * size up front, even where the texture itself is still to come. The drawing methods first call
 * Ready, which binds a late atlas page, and draw nothing while it returns false. All quads then go
 * through AddRect.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Beyond this many tiles along a side, they are stretched.
constexpr float kMostTiles = 128;

void AddRect(DrawList& list, const Paint& paint, const Rect& area, const Rect& uv,
             glm::u8vec4 color) {
  const float right = area.x + area.width, top = area.y + area.height;
  const float uvRight = uv.x + uv.width, uvTop = uv.y + uv.height;
  // Clockwise from the bottom left; positions and texture coordinates must keep the same order.
  const Vertex corners[] = {{{area.x, area.y, 0.f}, {uv.x, uv.y}, color},
                            {{area.x, top, 0.f}, {uv.x, uvTop}, color},
                            {{right, top, 0.f}, {uvRight, uvTop}, color},
                            {{right, area.y, 0.f}, {uvRight, uv.y}, color}};
  list.AddQuads(paint, corners);
}

}  // namespace

ENGINE_DESCRIBE(Sprite) {}

Shared<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::optional<Rect> pixels,
                              Vec2 pivot, float pixelsPerUnit) {
  if (!texture) texture = Texture::White();
  const Shared<Sprite> sprite = MakeShared<Sprite>();
  sprite->Show(texture, pixels.value_or(Rect::FromMinMax({0, 0}, texture->Size())));
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

void Sprite::Show(std::shared_ptr<Texture> source, const Rect& pixels) {
  texture = std::move(source);
  // Divides by the member, since source is empty after the move. Pixels 64 to 128 of a 256 wide
  // texture become 0.25 to 0.5.
  uv = Rect::FromMinMax(pixels.Min() / texture->Size(), pixels.Max() / texture->Size());
  size = pixels.Size();
}

bool Sprite::Ready() const {
  if (texture || _lateAtlas.empty()) return true;
  if (const auto atlas = SpriteAtlasManager::Find(_lateAtlas)) {
    // Stays null when the atlas has no such page, so the sprite remains undrawn and the lookup
    // runs again at the next call.
    texture = atlas->Page(_page);
  } else {
    SpriteAtlasManager::Request(_lateAtlas);
  }
  return texture != nullptr;
}

void Sprite::ReadFrom(const Json& json, ReadContext& context) {
  const auto pixels = FromJson<Rect>(json["pageRect"]);
  if (json["lateAtlas"].IsString()) {
    // Placed on its page now; the page itself comes with the atlas.
    _lateAtlas = json["lateAtlas"].AsString();
    _page = json["page"].AsString();
    // The page's size comes from the record, because there is no texture to ask yet.
    const Vec2 pageSize = FromJson<Vec2Int>(json["pageSize"]);
    uv = Rect::FromMinMax(pixels.Min() / pageSize, pixels.Max() / pageSize);
    size = pixels.Size();
    // Read when it is first needed, so the atlas is asked for now and is there by its first frame.
    SpriteAtlasManager::Request(_lateAtlas);
  } else {
    Show(SpriteAtlas::LoadPage(json), pixels);
  }
  // From page pixels to the drawing's own: 200 page pixels at resolution 2 are a size of 100. The
  // texture coordinates are fractions of the page, so they need no such step.
  size /= json["resolution"].AsFloat();
  context.Read(json["pivot"], pivot);
  context.Read(json["border"], border);
  context.Read(json["pixelsPerUnit"], pixelsPerUnit);
}

Rect Sprite::LocalRect() const {
  const float width = size.x / pixelsPerUnit, height = size.y / pixelsPerUnit;
  // Puts the pivot at the origin: 200 by 100 pixels at 100 per unit with a central pivot give x
  // -1, y -0.5, width 2, height 1.
  return {-pivot.x * width, -pivot.y * height, width, height};
}

void Sprite::Draw(DrawList& list, const Material* material, const Rect& area, Color color) const {
  if (!Ready()) return;
  AddRect(list, {texture.get(), material}, area, uv, PackColor(color));
}

void Sprite::DrawSliced(DrawList& list, const Material* material, const Rect& area, Color color,
                        float unitsPerPixel) const {
  if (!Ready()) return;
  const Vec2 low(border.x, border.y), high(border.z, border.w);
  // Each axis shrinks by itself. With borders of 10 on both sides and 0.01 units per pixel, an
  // area 0.1 wide allows 0.1 / 20 = 0.005, so each border takes 0.05. The tiny floor avoids
  // dividing by zero where there is no border.
  const Vec2 scale = glm::min(Vec2(unitsPerPixel), area.Size() / glm::max(low + high, 1e-6f));
  const Vec2 edges[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale,
                        area.Max()};
  const Vec2 uvEdges[] = {uv.Min(), UvAt(low / size), UvAt(1.f - high / size), uv.Max()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect::FromMinMax({lines[column].x, lines[row].y},
                                {lines[column + 1].x, lines[row + 1].y});
      };
      const Rect part = cell(edges);
      // A side without a border, or a middle squeezed out by the borders, leaves cells with no
      // extent.
      if (part.width == 0 || part.height == 0) continue;
      AddRect(list, {texture.get(), material}, part, cell(uvEdges), PackColor(color));
    }
  }
}

void Sprite::DrawTiled(DrawList& list, const Material* material, const Rect& area, Color color,
                       float unitsPerPixel) const {
  if (!Ready()) return;
  const Vec2 tile = glm::max(size * unitsPerPixel, area.Size() / kMostTiles);
  const Vec2 count = area.Size() / tile;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = area.Min() + tile * Vec2(column, row);
      // The last tile in a row or column is cut, not squeezed: with a count of 2.5, column 2 shows
      // 0.5 of the tile, and the same fraction cuts its texture coordinates.
      const Vec2 shown = glm::min(count - Vec2(column, row), 1.f);
      AddRect(list, {texture.get(), material}, Rect::FromMinMax(corner, corner + tile * shown),
              Rect::FromMinMax(uv.Min(), UvAt(shown)), PackColor(color));
    }
  }
}

}  // namespace engine
