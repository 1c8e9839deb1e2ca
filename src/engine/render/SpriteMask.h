#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The shape that renderers with a `maskInteraction` show inside or outside of. Masks add up; one
/// in a sorting group acts only within that group.
class SpriteMask final : public Renderer {
  ENGINE_TYPE(SpriteMask, Renderer)

 public:
  Shared<Sprite> sprite;
  float alphaCutoff = 0.2f;

  /// Limits it to the renderers after the back layer and order, up to and with the front ones.
  bool isCustomRangeActive = false;
  SortingLayer frontSortingLayer;
  int frontSortingOrder = 0;
  SortingLayer backSortingLayer;
  int backSortingOrder = 0;

  bool Affects(const Renderer& renderer) const;

  Bounds LocalBounds() const override;
  void Draw(const View& view, DrawList& list) override;
};

}  // namespace engine
