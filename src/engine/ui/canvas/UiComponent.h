#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace engine {

struct CanvasNode;

/// The base of components that need a rectangle.
class UiComponent : public Component {
  ENGINE_TYPE(UiComponent, Component)

 public:
  /// Throws on an object that was made with a plain transform.
  Ref<RectTransform> rectTransform() const;

 protected:
  /// The rectangle's size changed while the component was enabled.
  virtual void OnResized() {}
  /// Tells the canvas what part the component plays in drawing and hit testing.
  virtual void Contribute(CanvasNode& node) {}

 private:
  friend class RectTransform;
  friend struct CanvasNode;
};

}  // namespace engine
