/*
 * Places a text block in the world. Layout stays in pixels, and `pixelsPerUnit` converts it on the
 * way out, by division in the bounds and by a scale in drawing. Both need the same factor for the
 * bounds to match the picture.
 */
#include "engine/typography/WorldText.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/typography/TextStyle.h"

namespace engine {

ENGINE_DESCRIBE(WorldText) {
  DescribeText(type);
  ENGINE_FIELDS(color, boxSize, pixelsPerUnit);
  type.Alias(
      "alpha", [](WorldText& self) { return self.color.a; },
      [](WorldText& self, float alpha) { self.color.a = alpha; });
}

Bounds WorldText::LocalBounds() const {
  const Rect lines = Rect::FromMinMax(GetLayout().min, GetLayout().max);
  return {Vec3(lines.Center() / pixelsPerUnit, 0), Vec3(lines.Size() / pixelsPerUnit, 0)};
}

void WorldText::Draw(const View&, DrawList& list) {
  list.SetTransform(glm::scale(transform->LocalToWorld(), Vec3(1 / pixelsPerUnit)));
  DrawText(list, color, Color::White(), false);
}

void WorldText::ReadFrom(const Json& json, ReadContext& context) {
  Base::ReadFrom(json, context);
  TakeStyleDefaults(json, color);
}

Rect WorldText::TextBox() const { return Rect::FromMinMax(-boxSize / 2.f, boxSize / 2.f); }

}  // namespace engine
