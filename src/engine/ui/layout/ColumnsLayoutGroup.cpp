/*
 * Stacks children into columns by their current heights and opens a new column where the next
 * child would overflow the inner height. Measuring and arranging both derive the columns afresh
 * from the same helper, so they agree only while no size changes in between. Each child is placed
 * with the size it already has.
 */
#include "engine/ui/layout/ColumnsLayoutGroup.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(ColumnsLayoutGroup) {
  type.Field("spacing", &Self::_spacing).Field("wrapTowards", &Self::_wrapTowards);
}

std::vector<ColumnsLayoutGroup::Column> ColumnsLayoutGroup::Columns() const {
  const float room = InnerSize(1);
  std::vector<Column> columns;
  for (RectTransform* child : ArrangedChildren()) {
    const Vec2 size = child->Size();
    // A child taller than the room still gets a column. With room 100 and spacing 10, heights 40,
    // 40 and 30 add up to 40, 90 and 130, so the third child starts a second column.
    const bool fits = !columns.empty() && (columns.back().children.empty() ||
                                           columns.back().height + _spacing.y + size.y <= room);
    if (!fits) columns.emplace_back();
    Column& column = columns.back();
    column.height += (column.children.empty() ? 0 : _spacing.y) + size.y;
    column.width = std::max(column.width, size.x);
    column.children.push_back(child);
  }
  return columns;
}

LayoutSize ColumnsLayoutGroup::Measure(int axis) const {
  float total = 0;
  const std::vector<Column> columns = Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    total = axis == 0 ? total + columns[i].width + (i > 0 ? _spacing.x : 0)
                      : std::max(total, columns[i].height);
  }
  total += Padding().Total()[axis];
  return {total, total, 0};
}

void ColumnsLayoutGroup::Arrange(int axis) {
  const std::vector<Column> columns = Columns();
  if (columns.empty()) return;
  const float firstStart = AlignedStart(0, columns.front().width);
  float left = firstStart;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& column = columns[i];
    if (i > 0) {
      // Going left subtracts this column's own width, going right adds the previous one's. From
      // 200 with spacing 10, a column 50 wide starts at 140 on the left.
      left = _wrapTowards < 0 ? left - _spacing.x - column.width
                              : left + columns[i - 1].width + _spacing.x;
    }
    float top = AlignedStart(1, column.height);
    for (RectTransform* child : column.children) {
      const Vec2 size = child->Size();
      if (axis == 0) {
        child->PlaceAlongAxis(0, left + (column.width - size.x) / 2, size.x);
      } else {
        child->PlaceAlongAxis(1, top, size.y);
      }
      top += size.y + _spacing.y;
    }
  }
}

}  // namespace engine
