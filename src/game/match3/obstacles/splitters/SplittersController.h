#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The level's splitters.
class SplittersController : public Component {
  ENGINE_TYPE(SplittersController, Component)

 public:
  int GetCurrentAudioTargetCue() {
    NotBuiltYet("obstacles");
    return 0;
  }
  int GetCurrentAudioCollectCue() {
    NotBuiltYet("obstacles");
    return 0;
  }
};

}  // namespace quillmoor
