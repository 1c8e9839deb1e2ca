#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Draws the darkness over a cell.
class DarknessBehaviorRenderer : public Component {
  ENGINE_TYPE(DarknessBehaviorRenderer, Component)

 public:
  float darknessFadeTime = 0.5f;

  void Initialize(Ref<Match3BoardPiece> piece) { NotBuiltYet("obstacles"); }
  void TurnOffAllDarkness() { NotBuiltYet("obstacles"); }
  void TurnOffDarknessMask() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
