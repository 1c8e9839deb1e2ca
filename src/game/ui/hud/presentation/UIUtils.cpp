/*
 * Carries a position between two rectangles by way of the screen, giving zero if the second step
 * finds no point.
 */
#include "game/ui/hud/presentation/UIUtils.h"

#include "engine/ui/canvas/RectTransform.h"

namespace quillmoor {

Vec2 UIUtils::ConvertAnchoredPosition(Ref<RectTransform> from, Ref<RectTransform> to) {
  const Vec2 onScreen = RectTransform::WorldToScreenPoint(nullptr, from->Position());
  return to->ScreenToLocalPoint(onScreen, nullptr).value_or(Vec2());
}

}  // namespace quillmoor
