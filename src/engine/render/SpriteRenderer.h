#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows a sprite in the world, from both sides.
class SpriteRenderer : public Renderer {
  ENGINE_TYPE(SpriteRenderer, Renderer)

 public:
  Shared<Sprite> sprite;
  Color color;  ///< Clamped when drawn. Clips and content may also set "alpha" alone.
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  ///< World units; only when sliced or tiled.

  Bounds LocalBounds() const override;
  bool Place(const View& view, SortKey& key) const override;
  void Draw(const View& view, DrawList& list) override;

 private:
  /// Before flipping.
  Rect Area() const;
};

}  // namespace engine
