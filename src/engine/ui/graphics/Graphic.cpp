/*
 * Describes graphics to reflection and gives them a default hit test; a graphic enters itself into
 * its canvas node.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasNode.h"

namespace engine {

ENGINE_DESCRIBE(Graphic) {
  ENGINE_FIELDS(color, raycastTarget, raycastPadding);
  // An alias for one channel, so alpha changes leave red, green and blue alone.
  type.Alias(
      "alpha", [](Graphic& self) { return self.color.a; },
      [](Graphic& self, float alpha) { self.color.a = alpha; });
}
ENGINE_DESCRIBE(HitArea) {}

bool Graphic::IsHit(Vec2 localPoint) const {
  return raycastPadding.Shrink(rectTransform()->LocalRect()).Contains(localPoint);
}

void Graphic::Contribute(CanvasNode& node) { node.graphic = this; }

}  // namespace engine
