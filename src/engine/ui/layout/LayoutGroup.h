#pragma once

#include "engine/typography/Alignment.h"
#include "engine/ui/canvas/Insets.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Places its active children. While it is disabled they stay where they are.
class LayoutGroup : public LayoutComponent, public ILayoutElement, public ILayoutController {
  ENGINE_TYPE(LayoutGroup, LayoutComponent)

 public:
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding) { Assign(_padding, padding); }
  void SetAlignment(Alignment alignment) { Assign(_alignment.point, alignment.point); }

 protected:
  void OnChildrenChanged() override { MarkDirty(); }

  std::vector<RectTransform*> ArrangedChildren() const;
  /// The size less the padding.
  float InnerSize(int axis) const;
  /// Where something of that size begins, from the left or top, when it is aligned.
  float AlignedStart(int axis, float size) const;

 private:
  Insets _padding;
  Alignment _alignment;
};

/// A row or a column. Children keep their own sizes unless it controls them, in which case they get
/// what they ask for, between their minimum and their share of what is left.
class LinearLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(LinearLayoutGroup, LayoutGroup)

 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Assign(_spacing, spacing); }

  LayoutSize Measure(int axis) const override;
  void Arrange(int axis) override;

 protected:
  virtual int MainAxis() const = 0;

 private:
  bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
  LayoutSize MeasureChild(const RectTransform& child, int axis) const;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);

  float _spacing = 0;
  bool _controlWidth = false, _controlHeight = false;
  bool _expandWidth = false, _expandHeight = false;  ///< Every child is flexible.
  bool _reverse = false;
};

/// Children from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
  ENGINE_TYPE(HorizontalLayoutGroup, LinearLayoutGroup)

 protected:
  int MainAxis() const override { return 0; }
};

/// Children from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
  ENGINE_TYPE(VerticalLayoutGroup, LinearLayoutGroup)

 protected:
  int MainAxis() const override { return 1; }
};

/// Cells of one size, row by row; a short last row is aligned by itself.
class GridLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(GridLayoutGroup, LayoutGroup)

 public:
  Vec2 CellSize() const { return _cellSize; }
  Vec2 Spacing() const { return _spacing; }
  void SetCellSize(Vec2 size) { Assign(_cellSize, size); }
  void SetSpacing(Vec2 spacing) { Assign(_spacing, spacing); }
  void SetColumns(int columns) { Assign(_columns, columns); }

  LayoutSize Measure(int axis) const override;
  void Arrange(int axis) override;

 private:
  Vec2Int CountCells(int children) const;
  float Span(int axis, int cells) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{};
  int _columns = 0;  ///< With neither columns nor rows, as many columns as fit.
  int _rows = 0;
};

}  // namespace engine
