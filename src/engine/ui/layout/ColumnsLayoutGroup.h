#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Columns that fill one after another: children keep their own sizes and go down a column until
/// the next would pass its bottom, then start another column beside it, towards `wrapTowards`
/// (-1 to the left, 1 to the right). The first column stands where the alignment puts it, each
/// column is aligned up and down on its own, and the later ones may lie outside the rectangle.
class ColumnsLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(ColumnsLayoutGroup, LayoutGroup)

 public:
  LayoutSize Measure(int axis) const override;
  void Arrange(int axis) override;

 private:
  struct Column {
    std::vector<RectTransform*> children;
    float width = 0, height = 0;
  };
  std::vector<Column> Columns() const;

  Vec2 _spacing{};
  int _wrapTowards = -1;
};

}  // namespace engine
