#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A counter that a board character or mechanic places on the HUD.
class UICounter : public Component {
 public:
  void Init() { NotBuiltYet("characters"); }
};

}  // namespace quillmoor
