#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Puts a rendered frame on an image, as a backdrop.
class ScreenShotForBlur : public Component {
  ENGINE_TYPE(ScreenShotForBlur, Component)

 public:
  static inline Event<> OnBlurScreenshotTaken;

  Ref<Image> uiTexture;  ///< Its own when empty.

  /// Takes the texture over at the end of the frame.
  Routine TakeScreenshot(std::shared_ptr<RenderTexture> frame);
};

}  // namespace quillmoor
