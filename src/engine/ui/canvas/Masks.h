#pragma once

#include "engine/ui/canvas/Insets.h"
#include "engine/ui/canvas/UiComponent.h"

namespace engine {

/// Limits its descendants, in picture and for pointers, to its upright rectangle.
class RectMask : public UiComponent {
  ENGINE_TYPE(RectMask, UiComponent)

 public:
  Insets padding;

  Rect Area() const;

 protected:
  void Contribute(CanvasNode& node) override;
};

/// Limits its descendants to the opaque part of the graphic on its object.
class Mask : public UiComponent {
  ENGINE_TYPE(Mask, UiComponent)

 public:
  bool showGraphic = true;

 protected:
  void Contribute(CanvasNode& node) override;
};

}  // namespace engine
