#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The level's quilts.
class QuiltsController : public Component {
  ENGINE_TYPE(QuiltsController, Component)

 public:
  void PlayRandomHudCollectSound() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
