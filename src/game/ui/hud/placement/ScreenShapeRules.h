#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace engine {
class CanvasScaler;
}  // namespace engine

namespace quillmoor {

/// Applies a rule when it starts, and again whenever the screen changes its shape.
class ScreenShapeRule : public Component {
  ENGINE_TYPE(ScreenShapeRule, Component)

 protected:
  void Start() override;
  virtual void Apply() = 0;
};

/// Chooses how a canvas scaler weighs width against height.
class CanvasScalerController : public ScreenShapeRule {
  ENGINE_TYPE(CanvasScalerController, ScreenShapeRule)

 public:
  void SetMatchheight();

 private:
  void Apply() override { SetMatchheight(); }

  Ref<CanvasScaler> canvasScaler;
  Curve matchHeightCurve;  ///< Over height divided by width.
};

/// Shows some objects only in landscape, which a square counts as, or only in portrait.
class EnableOnAspectRatio : public ScreenShapeRule {
  ENGINE_TYPE(EnableOnAspectRatio, ScreenShapeRule)

 public:
  void EnableObjectOnAspectRatio();

 private:
  void Apply() override { EnableObjectOnAspectRatio(); }

  bool enableOnLandscape = false;
  std::vector<Ref<SceneObject>> objects;
};

/// Tells the animator beside it whether the screen is a tablet held upright.
class iPadPortraitLayout : public ScreenShapeRule {
  ENGINE_TYPE(iPadPortraitLayout, ScreenShapeRule)

 public:
  void SetLayoutLogic(float aspectRatio);

 private:
  void Apply() override;
};

}  // namespace quillmoor
