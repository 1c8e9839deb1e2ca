#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// A wrapped obstacle that only its own colour opens.
class SurpriseBlockerTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(SurpriseBlockerTile, MatchAwareBlockerTile)
};

}  // namespace quillmoor
