/*
 * Lists the tuning of a round for the engine's reflection, in four groups: falling, free fall,
 * landing bounce, and the delays and score multiplier. It computes nothing; the header's
 * initialisers supply the defaults.
 */
#include "game/match3/flow/Match3Configuration.h"

#include "engine/reflect/Describe.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"

namespace quillmoor {

ENGINE_DESCRIBE(Match3Configuration) {
  ENGINE_FIELDS(tileGravity_hangTime, tileGravity_initialSpeed, tileGravity_acceleration,
                tileGravity_maxSpeed, tileGravity_distanceUntilOutOfMask, tileGravity_fallStretch);
  // The free-fall tile types and their weights default to two entries each, both with weight 1.
  ENGINE_FIELDS(freeFallTransformScaleTime, freefallTravelTime, initialTimeBetweenSpawnPieces,
                reductionTimeForEachSpawn, freefall_delay, TileTypesToSpawnInFreeFall,
                TileTypesToSpawnInFreeFallWeights, freefallTimeToNewColor, freefallSpawnRule);
  ENGINE_FIELDS(tileBounce_fallCurve, tileBounce_fallBounceHeight, tileBounce_fallBounceTime,
                tileBounce_maxSquash);
  ENGINE_FIELDS(destroyTrigger_initialDelay, destroyTrigger_freefallDelay, checkStableBoardDelay,
                cascadeMatchDelay, scoreMultiplierWait, scoreMaxMultiplier);
}

}  // namespace quillmoor
