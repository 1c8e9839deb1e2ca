#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Draws a cell of the troll's path.
class TrollPathBoardPieceRenderer : public Component {
  ENGINE_TYPE(TrollPathBoardPieceRenderer, Component)

 public:
  bool currentlyHasTrollPathRendering = false;
};

}  // namespace quillmoor
