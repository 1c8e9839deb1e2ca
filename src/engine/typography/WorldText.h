#pragma once

#include "engine/render/Renderer.h"
#include "engine/typography/TextBlock.h"

namespace engine {

/// A label among sprites and models, centred on its object; `TextBlock` has most of its operations.
/// Its font size and box are in pixels, as a sprite's size is.
class WorldText : public Renderer, public TextBlock {
  ENGINE_TYPE(WorldText, Renderer)

 public:
  Color color = Color::White();
  Vec2 boxSize{1000, 400};
  float pixelsPerUnit = 100;

  Bounds LocalBounds() const override;
  void Draw(const View& view, DrawList& list) override;
  void ReadFrom(const Json& json, ReadContext& context) override;

 protected:
  Rect TextBox() const override;
};

}  // namespace engine
