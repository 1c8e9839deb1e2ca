#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The size of what the player sees, in pixels from the bottom left. It has one with or without a
/// window.
class Screen {
 public:
  static constexpr Vec2Int kInitialSize{1280, 720};

  static int Width();
  static int Height();
  static Vec2 Size();
  /// Width over height.
  static float Aspect();
  /// The part that no notch or rounded corner hides.
  static Rect SafeArea();
  static float Dpi();

  /// Called by the window, or by whatever stands in for it.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace engine
