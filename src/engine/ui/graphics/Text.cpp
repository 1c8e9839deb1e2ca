/*
 * Connects the shared text block to the canvas: it supplies the box and colour, and passes size
 * changes on to the layout.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/reflect/Describe.h"
#include "engine/typography/TextStyle.h"
#include "engine/ui/canvas/CanvasNode.h"

namespace engine {

ENGINE_DESCRIBE(Text) { DescribeText(type); }

Text::Text() { raycastTarget = false; }

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
  const auto point = rectTransform()->ScreenToLocalPoint(screenPoint);
  return point ? LinkAtLocalPoint(*point) : std::nullopt;
}

void Text::Draw(DrawList& list, const Shading& shading) {
  DrawText(list, color, shading.tint, shading.grey);
}

LayoutSize Text::Measure(int axis) const {
  // The width is asked for without a limit, but the height for the box's present width, so a
  // layout must settle widths before heights.
  const float width = axis == 0 ? kInfinity : TextBox().width;
  return {.min = 0, .preferred = PreferredSize(width)[axis]};
}

void Text::ReadFrom(const Json& json, ReadContext& context) {
  // Fields are read before the style step receives the colour.
  Base::ReadFrom(json, context);
  TakeStyleDefaults(json, color);
}

void Text::OnFieldsChanged() { OnTextFieldsChanged(); }
Rect Text::TextBox() const { return rectTransform()->LocalRect(); }
void Text::OnPreferredSizeChanged() { Layout::MarkDirty(RectOf(this)); }

}  // namespace engine
