#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/Game.h"

namespace quillmoor {

class ScrimCanvas;

/// The scrim's dark image. Where it is cut open over board cells it lets touches through, so that
/// the board can be played through the holes while the rest of the screen is held.
class ScrimShade : public Image {
  ENGINE_TYPE(ScrimShade, Image)

 public:
  bool IsHit(Vec2 localPoint) const override;
  void SetScrimCanvas(Ref<ScrimCanvas> canvas) { _scrimCanvas = canvas; }

 private:
  Ref<ScrimCanvas> _scrimCanvas;
};

}  // namespace quillmoor
