#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/race/EventInstanceMatch3Race.h"

namespace quillmoor {

ENGINE_DESCRIBE(RubberBandRange) { ENGINE_FIELDS(min, noMin, max, noMax, rubberBandModifier); }
ENGINE_DESCRIBE(RaceOpponentDifficulty) {
  ENGINE_FIELDS(startingAmount, stampsPerUpdate, offsetPercentage);
}
ENGINE_DESCRIBE(RaceOpponentData) { ENGINE_FIELDS(difficulty, characterNameLocalizationKey); }
ENGINE_DESCRIBE(EventDataMatch3Race) { ENGINE_FIELDS(raceOpponents, rubberBandModifications); }
ENGINE_DESCRIBE(EventDataMatch3CollectibleSpawner) {}
ENGINE_DESCRIBE(EventDataMatch3EndOfContent) { ENGINE_FIELDS(endOfContentMapNames); }

Shared<EventInstance> EventDataMatch3Race::CreateInstance() {
  NotBuiltYet("events");
  return nullptr;
}
Shared<EventInstance> EventDataMatch3CollectibleSpawner::CreateInstance() {
  NotBuiltYet("events");
  return nullptr;
}
Shared<EventInstance> EventDataMatch3EndOfContent::CreateInstance() {
  NotBuiltYet("events");
  return nullptr;
}

}  // namespace quillmoor
