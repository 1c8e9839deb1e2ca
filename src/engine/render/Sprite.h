#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {

class DrawList;
class Material;
class Texture;

/// A picture in an atlas, made from an SVG drawing (docs/art.md) or at run time.
class Sprite final : public Asset {
  ENGINE_TYPE(Sprite, Asset)

 public:
  /// Shows `pixels` of the texture, or all of it.
  static Shared<Sprite> Create(std::shared_ptr<Texture> texture, std::optional<Rect> pixels = {},
                               Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  /// None while the atlas it was packed into is bound late and has not arrived (see `Ready`).
  mutable std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  Vec2 size{};             ///< In the drawing's own pixels.
  Vec2 pivot{0.5f, 0.5f};  ///< Fractions of the size, from the bottom left.
  Vec4 border{};           ///< Nine-slice edges in pixels: left, bottom, right, top.
  float pixelsPerUnit = 100;

  /// Whether it can be drawn. A sprite of a late-bound atlas binds to it here once it has arrived,
  /// and asks for it the first time it is needed before then.
  bool Ready() const;
  /// The tag of the late-bound atlas it belongs to; empty for a sprite bundled with its page.
  const std::string& LateAtlas() const { return _lateAtlas; }

  Vec2 WorldSize() const { return size / pixelsPerUnit; }
  /// What it covers around its pivot, in world units.
  Rect LocalRect() const;
  /// The texture coordinates at fractions of its size.
  Vec2 UvAt(Vec2 fraction) const { return uv.Min() + uv.Size() * fraction; }

  // These fill `area`, in the list's current transform.
  void Draw(DrawList& list, const Material* material, const Rect& area, Color color) const;
  /// The corners keep their size of `unitsPerPixel`, shrinking only when they do not fit.
  void DrawSliced(DrawList& list, const Material* material, const Rect& area, Color color,
                  float unitsPerPixel) const;
  void DrawTiled(DrawList& list, const Material* material, const Rect& area, Color color,
                 float unitsPerPixel) const;

  void ReadFrom(const Json& json, ReadContext& context) override;

 private:
  void Show(std::shared_ptr<Texture> source, const Rect& pixels);

  std::string _lateAtlas, _page;
};

}  // namespace engine
