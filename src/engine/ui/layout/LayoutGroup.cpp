/*
 * Places children in a row, a column or a grid. The base class picks the children that take part
 * and turns the alignment into a start position; the groups build on both when they measure and
 * arrange. Measuring reports the room a group wants, padding included, and arranging spreads the
 * room it really got.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

ENGINE_DESCRIBE(LayoutGroup) {
  type.Field("padding", &Self::_padding).Field("align", &Self::_alignment);
}

// An object drops out when it is inactive, has no rectangle, or carries an enabled element that
// ignores layout.
std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform->ChildPointers()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->sceneObject->ActiveSelf()) continue;
    const Ref<LayoutElement> element = rect->GetComponent<LayoutElement>();
    if (!element || !element->IsEnabled() || !element->IgnoresLayout()) children.push_back(rect);
  }
  return children;
}

float LayoutGroup::InnerSize(int axis) const {
  return rectTransform()->Size()[axis] - _padding.Total()[axis];
}

// The alignment's y runs upwards while positions run down, hence the flip. With top padding 10,
// inner height 100, size 40 and y 0.5, the start is 10 + 60 * 0.5 = 40. Content larger than the
// room makes the spare negative and may start before the padding.
float LayoutGroup::AlignedStart(int axis, float size) const {
  const float spare = InnerSize(axis) - size;
  return axis == 0 ? _padding.left + spare * _alignment.point.x
                   : _padding.top + spare * (1 - _alignment.point.y);
}

ENGINE_DESCRIBE(LinearLayoutGroup) {
  type.Field("spacing", &Self::_spacing).Field("reverse", &Self::_reverse);
  type.Field("controlWidth", &Self::_controlWidth).Field("controlHeight", &Self::_controlHeight);
  type.Field("expandWidth", &Self::_expandWidth).Field("expandHeight", &Self::_expandHeight);
}
ENGINE_DESCRIBE(HorizontalLayoutGroup) {}
ENGINE_DESCRIBE(VerticalLayoutGroup) {}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, int axis) const {
  const float own = child.Size()[axis];
  // A child that is not controlled has equal minimum and preferred sizes, so it can neither shrink
  // nor be stretched.
  LayoutSize size = Controls(axis) ? Layout::Measure(child, axis) : LayoutSize{own, own, 0};
  if (axis == 0 ? _expandWidth : _expandHeight) size.flexible = std::max(size.flexible, 1.f);
  return size;
}

LayoutSize LinearLayoutGroup::Measure(int axis) const {
  const auto children = ArrangedChildren();
  const bool isAlong = axis == MainAxis();
  const auto join = [&](float& total, float part) {
    total = isAlong ? total + part : std::max(total, part);
  };
  LayoutSize total{0, 0, 0};
  for (const RectTransform* child : children) {
    const LayoutSize size = MeasureChild(*child, axis);
    join(total.min, size.min);
    join(total.preferred, size.preferred);
    join(total.flexible, size.flexible);
  }
  // The count is unsigned, so without the empty test, subtracting 1 would wrap to a huge number.
  const float gaps = isAlong && !children.empty() ? _spacing * (children.size() - 1) : 0;
  const float fixed = gaps + Padding().Total()[axis];
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::Arrange(int axis) {
  if (axis == MainAxis()) {
    ArrangeAlong(axis);
  } else {
    ArrangeAcross(axis);
  }
}

void LinearLayoutGroup::ArrangeAlong(int axis) {
  const LayoutSize total = Measure(axis);
  const float room = rectTransform()->Size()[axis];
  // With a minimum of 100, a preferred size of 200 and room for 150, growth is 0.5 and each
  // child's cell lands halfway between its two sizes.
  const float growth = InverseLerp(total.min, total.preferred, room);
  // Room beyond the preferred total is split by flexible weight: 60 left over among a total of 3
  // gives 20 per unit.
  const float share =
      total.flexible > 0 ? std::max(0.f, room - total.preferred) / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, growth) + share * total.flexible;

  auto children = ArrangedChildren();
  if (_reverse) std::ranges::reverse(children);
  // The totals include the padding, but the alignment works inside it, so it is taken off here.
  float start = AlignedStart(axis, used - Padding().Total()[axis]);
  for (RectTransform* child : children) {
    const LayoutSize wanted = MeasureChild(*child, axis);
    const float cell = Lerp(wanted.min, wanted.preferred, growth) + share * wanted.flexible;
    const float size = Controls(axis) ? cell : wanted.preferred;
    // A child that keeps its own size is centred in its cell: 50 in a cell of 80 moves in by 15.
    child->PlaceAlongAxis(axis, start + (cell - size) / 2, size);
    start += cell + _spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
  const float room = InnerSize(axis);
  for (RectTransform* child : ArrangedChildren()) {
    const LayoutSize wanted = MeasureChild(*child, axis);
    const bool fills = Controls(axis) && wanted.flexible > 0;
    // The minimum wins over the room, so a child may overflow. With room 60, a preferred 80 is cut
    // to 60, but a minimum of 70 holds it at 70.
    const float size = std::max(wanted.min, fills ? room : std::min(room, wanted.preferred));
    child->PlaceAlongAxis(axis, AlignedStart(axis, size), size);
  }
}

ENGINE_DESCRIBE(GridLayoutGroup) {
  type.Field("cellSize", &Self::_cellSize).Field("spacing", &Self::_spacing);
  type.Field("columns", &Self::_columns).Field("rows", &Self::_rows);
}

Vec2Int GridLayoutGroup::CountCells(int children) const {
  const auto roundedUp = [&](int divisor) { return (children + divisor - 1) / divisor; };
  int columns = _columns;
  // Five children in 4 rows need 2 columns, which then fill only 3 rows, so the row setting is an
  // upper limit.
  if (columns <= 0 && _rows > 0) columns = roundedUp(_rows);
  if (columns <= 0) {
    // The last cell has no gap after it, so one spacing is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns. The small extra keeps an exact fit from
    // being lost to rounding.
    columns = FloorToInt((InnerSize(0) + _spacing.x + 0.01f) / (_cellSize.x + _spacing.x));
  }
  // At least one column, since the count is a divisor here and when arranging.
  columns = std::max(columns, 1);
  return {columns, roundedUp(columns)};
}

float GridLayoutGroup::Span(int axis, int cells) const {
  return cells > 0 ? cells * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

LayoutSize GridLayoutGroup::Measure(int axis) const {
  const int cells = CountCells(static_cast<int>(ArrangedChildren().size()))[axis];
  const float size = Span(axis, cells) + Padding().Total()[axis];
  return {size, size, 0};
}

void GridLayoutGroup::Arrange(int axis) {
  const auto children = ArrangedChildren();
  const int count = static_cast<int>(children.size());
  const Vec2Int cells = CountCells(count);
  for (int i = 0; i < count; ++i) {
    const Vec2Int cell(i % cells.x, i / cells.x);
    // Seven children in 3 columns leave min(3, 7 - 6) = 1 in the last row, so that row is aligned
    // as a single cell. Vertically, the whole block of rows is aligned together.
    const int inLine = axis == 0 ? std::min(cells.x, count - cell.y * cells.x) : cells.y;
    const float offset = cell[axis] * (_cellSize[axis] + _spacing[axis]);
    children[i]->PlaceAlongAxis(axis, AlignedStart(axis, Span(axis, inLine)) + offset,
                                _cellSize[axis]);
  }
}

}  // namespace engine
