#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// The art of obstacles that come in colours.
class ColoredObstacleAssetFinder : public Asset {
  ENGINE_TYPE(ColoredObstacleAssetFinder, Asset)

 public:
  void SetUpColoredObstacleAsset() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
