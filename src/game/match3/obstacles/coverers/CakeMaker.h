#pragma once

#include "game/match3/obstacles/coverers/BoardCoverer.h"

namespace quillmoor {

/// A cake maker over several cells.
class CakeMaker : public BoardCoverer {
  ENGINE_TYPE(CakeMaker, BoardCoverer)
};

}  // namespace quillmoor
