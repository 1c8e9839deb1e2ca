#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

enum class LineTextureMode {
  Stretch,
  Tile,  ///< Once for each world unit; the sprite must be drawn with `data-repeat`.
};

/// What lines and trails share: a band that faces the camera, changing from its start to its end.
class RibbonRenderer : public Renderer {
  ENGINE_TYPE(RibbonRenderer, Renderer)

 public:
  Shared<Sprite> sprite;  ///< Optional; its left edge is at the start.
  LineTextureMode textureMode = LineTextureMode::Stretch;
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor;
  Color endColor;

 protected:
  void DrawThrough(std::span<const Vec3> worldPoints, const View& view, DrawList& list) const;
};

/// A band through given points.
class LineRenderer : public RibbonRenderer {
  ENGINE_TYPE(LineRenderer, RibbonRenderer)

 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;

  /// Lengthens the list when it is too short.
  void SetPosition(int index, Vec3 position);

  void Draw(const View& view, DrawList& list) override;
};

}  // namespace engine
