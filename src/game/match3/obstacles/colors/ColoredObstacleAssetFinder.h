#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace quillmoor {

/// The art of obstacles that come in colours.
class ColoredObstacleAssetFinder : public Asset {
  ENGINE_TYPE(ColoredObstacleAssetFinder, Asset)

 public:
  void SetUpColoredObstacleAsset() { NotBuiltYet("obstacles"); }
  bool DoesColoredObstacleAssetExist(int obstacleIndex) const {
    NotBuiltYet("obstacles");
    return false;
  }
  Shared<Sprite> GetAssetSprite(int obstacleIndex, int colorIndex) const {
    NotBuiltYet("obstacles");
    return nullptr;
  }
};

}  // namespace quillmoor
