/*
 * Moves a rectangle each frame by the amount its corners stick out of the allowed band. Overhang
 * measures one corner in world units by clamping it in screen space and converting back, and
 * LateUpdate shifts the rectangle against the larger overhang on each axis.
 */
#include "game/ui/hud/placement/InScreenKeeper.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/window/Screen.h"

namespace quillmoor {

ENGINE_DESCRIBE(InScreenKeeper) {
  ENGINE_FIELDS(rect, uiCamera, clampBottomPercentage, clampUpperPercentage);
}

void InScreenKeeper::Start() {
  if (!rect) rect = RectOf(this);
  if (!uiCamera) uiCamera = rect->CanvasCamera();
}

Vec3 InScreenKeeper::ClampScreenPosIntoScreen(Vec3 point) const {
  const Vec2 screen = Screen::Size();
  // With 0.1 and 0.9 on a screen 1000 high, y stays within 100 to 900. Depth passes through
  // unchanged, so ScreenToWorldPoint can use it.
  return {Clamp(point.x, 0, screen.x),
          Clamp(point.y, clampBottomPercentage * screen.y, clampUpperPercentage * screen.y),
          point.z};
}

Vec2 InScreenKeeper::OutDiff(Vec3 point) {
  return Vec2(point) - glm::clamp(Vec2(point), Vec2(0), Vec2(Screen::Size()));
}

Vec3 InScreenKeeper::Overhang(Vec3 worldCorner) const {
  // Without a camera, world positions are taken as screen positions already.
  if (!uiCamera) return worldCorner - ClampScreenPosIntoScreen(worldCorner);
  const Vec3 onScreen = uiCamera->WorldToScreenPoint(worldCorner);
  return IsInScreen(onScreen)
             ? kZero
             : worldCorner - uiCamera->ScreenToWorldPoint(ClampScreenPosIntoScreen(onScreen));
}

void InScreenKeeper::LateUpdate() {
  const auto corners = rect->WorldCorners();
  const Vec3 low = Overhang(corners[0]), high = Overhang(corners[2]);
  // The sign survives: overhangs of -30 and 0 give -30, which moves the rectangle by +30.
  const auto larger = [](float first, float second) {
    return std::abs(first) > std::abs(second) ? first : second;
  };
  if (low != kZero || high != kZero)
    rect->SetPosition(rect->Position() - Vec3(larger(low.x, high.x), larger(low.y, high.y), 0));
}

}  // namespace quillmoor
