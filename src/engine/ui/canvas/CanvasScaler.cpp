/*
 * Turns the screen's size into one scale factor for a canvas.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {

ENGINE_DESCRIBE(CanvasScaler) {
  ENGINE_FIELDS(referenceResolution, mode, match);
  type.Priority(-90);
}

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
  const Vec2 ratio = pixelSize / referenceResolution;
  if (mode == Mode::Expand) return std::min(ratio.x, ratio.y);
  if (mode == Mode::Shrink) return std::max(ratio.x, ratio.y);
  // Blends in powers, so opposite ratios cancel: 2 and 0.5 with a match of 0.5 give 1, where a
  // plain average gives 1.25.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::OnEnable() {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace engine
