#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Shows the capture of the screen that a popup covers.
class PopupWindowView : public Component {
  ENGINE_TYPE(PopupWindowView, Component)

 public:
  Ref<Image> backgroundEffectImage;

  /// Without a texture the image is transparent.
  void Init(std::shared_ptr<Texture> effect);
};

}  // namespace quillmoor
