#pragma once

#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"

namespace quillmoor {

class LayerClearPair;

/// An obstacle that goes once the goal of its layer is met, taking its own layer of that name.
class ClearableObstacleBehavior : public StationaryObstacleBehavior {
  ENGINE_TYPE(ClearableObstacleBehavior, StationaryObstacleBehavior)

 public:
  std::string layerToClear;

  void InitBehavior() override;
  std::string GetBoardPieceBehaviorName() const override { return "Clearable"; }

 protected:
  void OnDestroy() override;

 private:
  void HandleOnLayerObjectiveComplete(Shared<LayerClearPair> pair);
};

}  // namespace quillmoor
