/*
 * Fits a rectangle to its preferred size, capped by limits read from a neighbouring component at
 * each fit.
 */
#include "game/ui/screens/layout/MaxSizeContentSizeFitter.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(MaxSizeLayoutElement) {
  type.Field("maxWidth", &Self::_maxWidth).Field("maxHeight", &Self::_maxHeight);
}
ENGINE_DESCRIBE(MaxSizeContentSizeFitter) {}

void MaxSizeContentSizeFitter::Fit(int axis) {
  // The cap works in PreferredSize mode alone; other modes take the base's result.
  if (GetFit(axis) == FitMode::PreferredSize) {
    RectOf(this)->SetSize(axis, GetPreferredSize(axis));
  } else {
    Base::Fit(axis);
  }
  OnRectTransformResized(axis);
}

float MaxSizeContentSizeFitter::GetPreferredSize(int axis) const {
  const float preferred = Layout::Measure(*RectOf(this), axis).preferred;
  const auto limits = GetComponent<MaxSizeLayoutElement>();
  if (!limits) return preferred;
  const float limit = axis == HORIZONTAL_AXIS ? limits->maxWidth() : limits->maxHeight();
  // A preferred 500 with a limit of 300 gives 300, 200 stays 200, and a limit of -1 leaves 500.
  return limit > 0 ? std::min(preferred, limit) : preferred;
}

}  // namespace quillmoor
