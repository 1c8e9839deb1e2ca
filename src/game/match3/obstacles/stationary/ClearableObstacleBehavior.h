#pragma once

#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"

namespace quillmoor {

/// An obstacle that goes once the goal of its layer is met.
class ClearableObstacleBehavior : public StationaryObstacleBehavior {
  ENGINE_TYPE(ClearableObstacleBehavior, StationaryObstacleBehavior)

 public:
  std::string layerToClear;
};

}  // namespace quillmoor
