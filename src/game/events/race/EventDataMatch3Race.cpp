/*
 * Lists the fields of the race configuration that the engine's reflection sees, from rubber-band
 * ranges to opponents.
 */
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "game/events/race/EventInstanceMatch3Race.h"

namespace quillmoor {

ENGINE_DESCRIBE(RubberBandRange) { ENGINE_FIELDS(min, noMin, max, noMax, rubberBandModifier); }
ENGINE_DESCRIBE(RaceOpponentDifficulty) {
  ENGINE_FIELDS(startingAmount, stampsPerUpdate, offsetPercentage);
}
ENGINE_DESCRIBE(RaceOpponentData) {
  ENGINE_FIELDS(character, difficulty, characterNameLocalizationKey);
}
// The accessors parse _updateInterval and _lastUpdateTime as time spans; text that does not parse
// counts as zero.
ENGINE_DESCRIBE(EventDataMatch3Race) {
  ENGINE_FIELDS(collectionAnimationObjectRef, inGameCollectionAnimationObjectRef, raceOpponents,
                chanceToSpawnCollectionTile, _updateInterval, _lastUpdateTime,
                rubberBandModifications);
}

}  // namespace quillmoor
