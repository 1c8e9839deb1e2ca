/*
 * Places and draws one sprite, either at its own size or sliced or tiled to a given size. Place
 * turns down a missing sprite or zero alpha, and Draw relies on that, as it uses the sprite
 * unchecked. Flipping is left out of Area, so the bounds and the drawing each apply it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(SpriteRenderer) {
  ENGINE_FIELDS(sprite, color, flipX, flipY, drawMode, size);
  type.Alias(
      "alpha", [](SpriteRenderer& self) { return self.color.a; },
      [](SpriteRenderer& self, float alpha) { self.color.a = alpha; });
}

Rect SpriteRenderer::Area() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite->LocalRect();
  // A size of (4, 2) with a central pivot spans (-2, -1) to (2, 1).
  return Rect::FromMinMax(-sprite->pivot * size, (1.f - sprite->pivot) * size);
}

Bounds SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  // Flipping mirrors about the pivot, so the centre changes sign while the size stays: an area
  // from 0 to 2 has its centre at -1 once flipped.
  const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
  return {Vec3(Area().Center() * mirror, 0), Vec3(Area().Size(), 0)};
}

bool SpriteRenderer::Place(const View& view, SortKey& key) const {
  return sprite && color.a > 0 && Base::Place(view, key);
}

void SpriteRenderer::Draw(const View&, DrawList& list) {
  Mat4 toWorld = transform->LocalToWorld();
  // Negating an axis column mirrors the sprite but leaves the translation, and so the pivot, in
  // place.
  if (flipX) toWorld[0] = -toWorld[0];
  if (flipY) toWorld[1] = -toWorld[1];
  list.SetTransform(toWorld);
  const Material* material = sharedMaterial.get();
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      return sprite->Draw(list, material, Area(), color);
    case SpriteDrawMode::Sliced:
      return sprite->DrawSliced(list, material, Area(), color, 1 / sprite->pixelsPerUnit);
    case SpriteDrawMode::Tiled:
      return sprite->DrawTiled(list, material, Area(), color, 1 / sprite->pixelsPerUnit);
  }
}

}  // namespace engine
