#pragma once

#include "engine/core/Object.h"

namespace engine {

class RectTransform;

/// What a rectangle asks for along one axis. A negative value is no opinion.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  ///< Its share of the room that is left over.
};

/// A component with a say in the size of its object. The highest priority wins, then the largest.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Widths are settled before heights are asked for.
  virtual LayoutSize Measure(int axis) const = 0;
  virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes or places rectangles.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  /// Called for children before their parents: takes a size from the contents.
  virtual void Fit(int axis) {}
  /// Called afterwards, for parents before their children: hands out room.
  virtual void Arrange(int axis) {}
};

/// Automatic layout. It is redone, before the frame is drawn, only where something changed.
class Layout {
 public:
  static void MarkDirty(Ref<RectTransform> rect);
  /// Lays out the rectangle and everything under it, so that sizes can be read at once.
  static void RebuildNow(Ref<RectTransform> rect);
  static void RebuildPending();

  /// What the object's enabled elements ask for together; no value is negative.
  static LayoutSize Measure(const RectTransform& rect, int axis);
  /// How many rebuilds this run has done.
  static int RebuildCount();
};

}  // namespace engine
