#pragma once

#include "engine/typography/TextBlock.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// A label on a canvas; `TextBlock` has most of its operations. It lets pointers through.
class Text : public Graphic, public TextBlock, public ILayoutElement {
  ENGINE_TYPE(Text, Graphic)

 public:
  Text();

  /// The id of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  void Draw(DrawList& list, const Shading& shading) override;
  LayoutSize Measure(int axis) const override;
  void ReadFrom(const Json& json, ReadContext& context) override;
  void OnFieldsChanged() override;

 protected:
  Rect TextBox() const override;
  void OnPreferredSizeChanged() override;
};

}  // namespace engine
