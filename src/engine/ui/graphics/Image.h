#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageMesh.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

class Sprite;

/// A sprite, a texture or a plain colour over a rectangle.
class Image : public Graphic, public ILayoutElement {
  ENGINE_TYPE(Image, Graphic)

 public:
  enum class Mode {
    Auto,  ///< Sliced when the sprite has a border, else the whole sprite in its own proportions.
    Stretched,
    Cover,  ///< Cropped to the rectangle, in its own proportions.
    Tiled,
    Filled,
  };

  Shared<Sprite> sprite;
  Mode mode = Mode::Auto;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillReversed = false;
  float borderScale = 1;  ///< Of sliced corners and of tiles.
  Shared<Material> material;
  std::shared_ptr<Texture> texture;  ///< Set by code; shown whole, in place of the sprite.

  /// Also tells a layout that takes its size from the sprite.
  void SetSprite(Shared<Sprite> value);
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list, const Shading& shading) override;
  LayoutSize Measure(int axis) const override;

 private:
  /// What the quads were last cut from.
  struct MeshKey {
    Rect area;
    Color color;
    uint32_t spriteId = 0;
    Mode mode = Mode::Auto;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 0;
    bool fillReversed = false;
    float borderScale = 0;
    bool operator==(const MeshKey&) const = default;
  };

  void CutMesh(const Sprite* shown);

  MeshKey _meshKey;
  std::vector<Vertex> _vertices;
};

}  // namespace engine
