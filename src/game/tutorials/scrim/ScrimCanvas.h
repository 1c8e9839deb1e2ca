#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The dark layer itself, with holes over chosen cells.
class ScrimCanvas : public Component {
 public:
  bool IsTileCurrentlyScrimmed(BoardCoord /*coord*/) const {
    NotBuiltYet("tutorials");
    return true;
  }
};

}  // namespace quillmoor
