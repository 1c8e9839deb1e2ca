#pragma once

#include "game/match3/obstacles/coverers/BoardCoverer.h"

namespace quillmoor {

/// A tray of apples over several cells.
class AppleTray : public BoardCoverer {
  ENGINE_TYPE(AppleTray, BoardCoverer)
};

}  // namespace quillmoor
