#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Pushes a rectangle back inside a horizontal band of the screen.
class InScreenKeeper : public Component {
  ENGINE_TYPE(InScreenKeeper, Component)

 public:
  float clampBottomPercentage = 0, clampUpperPercentage = 1;  ///< Of the screen's height.

  bool IsInScreen(Vec3 point) const { return ClampScreenPosIntoScreen(point) == point; }
  Vec3 ClampScreenPosIntoScreen(Vec3 point) const;
  /// How far a point lies beyond the whole screen.
  static Vec2 OutDiff(Vec3 point);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Vec3 Overhang(Vec3 worldCorner) const;

  Ref<RectTransform> rect;
  Ref<Camera> uiCamera;  ///< Its canvas's, unless set.
};

}  // namespace quillmoor
