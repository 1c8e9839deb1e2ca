#pragma once

#include "engine/render/sorting/Drawable.h"

namespace engine {

/// Everything that is drawn, and the order it is drawn in.
class DrawableSet {
 public:
  /// Resets the list and fills it with what the view shows, sorted and masked.
  static void Collect(const View& view, DrawList& list);
};

}  // namespace engine
