#pragma once

#include <memory>

namespace engine {

/// A graphics context with no window, for screenshots on a machine with no display. While one
/// exists, render textures and captures have real pixels.
class OffscreenDisplay {
 public:
  /// Throws when there is no graphics driver.
  OffscreenDisplay();
  ~OffscreenDisplay();

 private:
  struct Native;
  std::unique_ptr<Native> _native;
};

}  // namespace engine
