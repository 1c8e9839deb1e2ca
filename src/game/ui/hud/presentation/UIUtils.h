#pragma once

#include "game/Game.h"

namespace quillmoor {

class UIUtils {
 public:
  /// Where `from` lies in the space of `to`, both being on overlay canvases.
  static Vec2 ConvertAnchoredPosition(Ref<RectTransform> from, Ref<RectTransform> to);
};

}  // namespace quillmoor
