#pragma once

#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/Game.h"

namespace quillmoor {

/// Carries the limits of a `MaxSizeContentSizeFitter`; 0 or less is no limit.
class MaxSizeLayoutElement : public LayoutElement {
  ENGINE_TYPE(MaxSizeLayoutElement, LayoutElement)

 public:
  float maxWidth() const { return _maxWidth; }
  float maxHeight() const { return _maxHeight; }
  void SetMaxWidth(float width) { Assign(_maxWidth, width); }
  void SetMaxHeight(float height) { Assign(_maxHeight, height); }

 private:
  float _maxWidth = -1;
  float _maxHeight = -1;
};

/// A size fitter that keeps to the limits of the `MaxSizeLayoutElement` beside it.
class MaxSizeContentSizeFitter : public ContentSizeFitter {
  ENGINE_TYPE(MaxSizeContentSizeFitter, ContentSizeFitter)

 public:
  static constexpr int HORIZONTAL_AXIS = 0;
  static constexpr int VERTICAL_AXIS = 1;

  void Fit(int axis) override;
  float GetPreferredSize(int axis) const;

  /// With the axis, after every fitting step, whatever its mode.
  Event<int> OnRectTransformResized;
};

}  // namespace quillmoor
