#pragma once

#include "engine/math/Math.h"

namespace engine {

class DrawList;

/// A component that is no graphic, but that a canvas draws in its place among its graphics.
class CanvasGuest {
 public:
  virtual ~CanvasGuest() = default;

  /// `tint` is what the canvas groups above it hand down. It may change the list's transform.
  virtual void DrawOnCanvas(DrawList& list, Color tint) = 0;
};

}  // namespace engine
