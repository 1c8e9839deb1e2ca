/*
 * Draws a sprite, a texture or a plain colour as quads and tells layouts its size. Draw gathers
 * what shapes the quads into a key, and only a changed key makes CutMesh refill `_vertices`. A
 * texture hides the sprite in drawing, while measuring looks at the sprite alone.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasNode.h"

namespace engine {
namespace {

const Material* GreyMaterial() {
  static const Shared<Material> grey = Material::Find("UiGrey");
  return grey.get();
}

/// The largest rectangle of a shape's proportions, centred in `area`.
Rect FitWithin(const Rect& area, Vec2 shape) {
  // The smaller ratio wins: a 100 by 50 shape in a 200 by 200 area is doubled to 200 by 100.
  const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  return Rect::FromMinMax(area.Center() - size / 2.f, area.Center() + size / 2.f);
}

Rect CropTo(const Rect& uv, Vec2 picture, Vec2 shape) {
  // A 200 by 100 picture for a square shape keeps 100 by 100: half of the uv width and all of its
  // height.
  const Vec2 kept = FitWithin({0, 0, picture.x, picture.y}, shape).Size() / picture * uv.Size();
  return Rect::FromMinMax(uv.Center() - kept / 2.f, uv.Center() + kept / 2.f);
}

}  // namespace

ENGINE_DESCRIBE(Image) {
  ENGINE_FIELDS(sprite, mode, fillMethod, fillAmount, fillReversed, borderScale, material);
  ENGINE_METHODS(SetSprite);
}

void Image::SetSprite(Shared<Sprite> value) {
  if (std::exchange(sprite, value) != value) Layout::MarkDirty(RectOf(this));
}

void Image::SetNativeSize() {
  if (sprite) rectTransform()->SetSize(sprite->size);
}

void Image::Draw(DrawList& list, const Shading& shading) {
  const Sprite* shown = texture ? nullptr : sprite.get();
  const MeshKey key{rectTransform()->LocalRect(),
                    color * shading.tint,
                    shown ? shown->InstanceId() : 0,
                    mode,
                    fillMethod,
                    fillAmount,
                    fillReversed,
                    borderScale};
  if (key.color.a <= 0 || key.area.width <= 0 || key.area.height <= 0) return;
  // The new key must be stored first, because CutMesh takes the area and colour from `_meshKey`.
  if (std::exchange(_meshKey, key) != key) CutMesh(shown);
  if (shown && !shown->Ready()) return;
  const Texture* picture = shown ? shown->texture.get() : texture.get();
  list.AddQuads({picture, shading.grey ? GreyMaterial() : material.get()}, _vertices);
}

LayoutSize Image::Measure(int axis) const {
  if (!sprite) return {};
  const float borders = (sprite->border[axis] + sprite->border[axis + 2]) * borderScale;
  // A sliced centre can shrink to nothing, so only the borders count: 12 and 8 at scale 1.5 prefer
  // 30.
  const bool isSliced = mode == Mode::Auto && borders > 0;
  return {.min = 0, .preferred = isSliced ? borders : sprite->size[axis]};
}

void Image::CutMesh(const Sprite* shown) {
  _vertices.clear();
  ImageMesh mesh{.area = _meshKey.area, .color = PackColor(_meshKey.color), .vertices = _vertices};
  if (shown) {
    mesh.uv = shown->uv;
    mesh.pictureSize = shown->size * borderScale;
    mesh.border = shown->border * borderScale;
  }
  if (mode == Mode::Filled) return mesh.AddFilled(fillMethod, Clamp01(fillAmount), fillReversed);
  if (!shown) return mesh.AddWhole();
  if (mode == Mode::Tiled) return mesh.AddTiled();
  if (mode == Mode::Auto && mesh.border != Vec4(0)) return mesh.AddSliced();
  // Auto shrinks the area and keeps the whole picture; Cover keeps the area and narrows the uv.
  if (mode == Mode::Auto) mesh.area = FitWithin(mesh.area, shown->size);
  if (mode == Mode::Cover) mesh.uv = CropTo(mesh.uv, shown->size, mesh.area.Size());
  mesh.AddWhole();
}

}  // namespace engine
