#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// The tuning of the engine for one kind of round. Times are seconds and distances are cells.
class Match3Configuration : public Asset {
  ENGINE_TYPE(Match3Configuration, Asset)

 public:
  float tileGravity_hangTime = 0.25f;
  float tileGravity_initialSpeed = 1;
  float tileGravity_acceleration = 15;
  float tileGravity_maxSpeed = 13;
  float tileGravity_distanceUntilOutOfMask = 0.95f;
  float tileGravity_fallStretch = 1.25f;

  float freeFallTransformScaleTime = 0.4f;
  float freefallTravelTime = 0.5f;
  float initialTimeBetweenSpawnPieces = 0.5f;
  float reductionTimeForEachSpawn = 0.03f;
  float freefall_delay = 0.25f;
  std::vector<int> TileTypesToSpawnInFreeFall{3, 4};  ///< The two line clears.
  std::vector<float> TileTypesToSpawnInFreeFallWeights{1, 1};
  std::vector<float> freefallTimeToNewColor{3, 2};
  Shared<TileSpawnRule> freefallSpawnRule;

  Curve tileBounce_fallCurve;
  float tileBounce_fallBounceHeight = 0.5f;
  float tileBounce_fallBounceTime = 0.15f;
  float tileBounce_maxSquash = 1.25f;

  float destroyTrigger_initialDelay = 0.25f;
  float destroyTrigger_freefallDelay = 0.7f;
  float checkStableBoardDelay = 0.3f;  ///< The quiet period after which the board is stable.
  float cascadeMatchDelay = 0.5f;
  float scoreMultiplierWait = 2;
  int scoreMaxMultiplier = 10;
};

}  // namespace quillmoor
