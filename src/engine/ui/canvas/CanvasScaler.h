#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace engine {

/// Scales a root canvas with the screen, so that it is laid out in the units it was designed in.
class CanvasScaler : public UiComponent {
  ENGINE_TYPE(CanvasScaler, UiComponent)

 public:
  enum class Mode {
    Expand,  ///< The canvas is never smaller than the reference.
    Shrink,  ///< It is never larger.
    Match,   ///< It has the reference's width (`match` 0), height (1), or something between.
  };

  Vec2 referenceResolution{1920, 1080};
  Mode mode = Mode::Expand;
  float match = 0;

  float ScaleFor(Vec2 pixelSize) const;

 protected:
  void OnEnable() override;
};

}  // namespace engine
