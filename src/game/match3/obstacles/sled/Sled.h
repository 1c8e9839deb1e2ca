#pragma once

#include "game/match3/obstacles/coverers/BoardCoverer.h"

namespace quillmoor {

/// A sled that slides when hit.
class Sled : public BoardCoverer {
  ENGINE_TYPE(Sled, BoardCoverer)
};

}  // namespace quillmoor
