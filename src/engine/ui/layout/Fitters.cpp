/*
 * Two controllers that size their own rectangle: one from its contents on the way up the tree, the
 * other from a ratio on the way down, after its parent.
 */
#include "engine/ui/layout/Fitters.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(ContentSizeFitter) {
  type.Field("horizontal", &Self::_horizontal).Field("vertical", &Self::_vertical);
}

void ContentSizeFitter::Fit(int axis) {
  if (GetFit(axis) == FitMode::Unconstrained) return;
  const LayoutSize size = Layout::Measure(*rectTransform(), axis);
  rectTransform()->SetSize(axis, GetFit(axis) == FitMode::MinSize ? size.min : size.preferred);
}

ENGINE_DESCRIBE(AspectRatioFitter) {
  type.Field("mode", &Self::_mode).Field("ratio", &Self::_ratio);
}

// The axis is ignored, so the work is done in both passes; the second one sees the parent's
// settled height.
void AspectRatioFitter::Arrange(int axis) {
  const Ref<RectTransform> rect = rectTransform();
  if (_ratio <= 0) return;
  if (_mode == Mode::WidthControlsHeight) return rect->SetSize(1, rect->Size().x / _ratio);
  if (_mode == Mode::HeightControlsWidth) return rect->SetSize(0, rect->Size().y * _ratio);

  const Ref<RectTransform> parent = RectOf(rect->Parent());
  if (!parent) return;
  const Vec2 room = parent->Size();
  // In a parent of 200 by 100 with ratio 1, fitting gives 100 by 100 and covering gives 200 by
  // 200.
  const float width = _mode == Mode::FitInParent ? std::min(room.x, room.y * _ratio)
                                                 : std::max(room.x, room.y * _ratio);
  rect->FillParent();  // Stretched, it hears of its parent's changes.
  rect->SetSize({width, width / _ratio});
}

}  // namespace engine
