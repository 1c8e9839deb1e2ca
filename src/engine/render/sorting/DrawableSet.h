#pragma once

#include "engine/render/sorting/Drawable.h"

namespace engine {

class Transform;

/// Everything that is drawn, and the order it is drawn in.
class DrawableSet {
 public:
  /// Resets the list and fills it with what the view shows, sorted and masked.
  static void Collect(const View& view, DrawList& list);

  /// While an object is given, drawing ends where it would be drawn: it, and all that the views
  /// would draw after it, are left out, as in a picture of what lies under a popup. Null draws
  /// everything again.
  static void EndBefore(const Transform* object);
  /// Whether the object given to `EndBefore` has been reached, so that nothing more is drawn.
  static bool Ended();
  /// True for the object given to `EndBefore`, which is then reached.
  static bool EndsAt(const Transform& object);
};

}  // namespace engine
