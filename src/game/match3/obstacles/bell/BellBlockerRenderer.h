#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Draws a bell and its ringing.
class BellBlockerRenderer : public Component {
  ENGINE_TYPE(BellBlockerRenderer, Component)

 public:
  static inline Event<> OnBellFinishedRinging;
};

}  // namespace quillmoor
