#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Pulses the alpha of a material colour, as an engine's glow does.
class GlowLooper : public Component {
  ENGINE_TYPE(GlowLooper, Component)

 public:
  void InitComponent() { NotBuiltYet("actors"); }
  void FullPower() { NotBuiltYet("actors"); }
  void RegularPower() { NotBuiltYet("actors"); }
};

}  // namespace quillmoor
