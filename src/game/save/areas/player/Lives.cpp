#include "game/save/areas/player/Lives.h"

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

Lives::Lives(Shared<ZRSlot> record, const Json& jsonDict) : SaveArea(std::move(record)) {
  HealthSlot& health = slot->health;
  QUILLMOOR_READ_STORED(StoredFields(jsonDict["health"]), health, lives, lifeRegenerationTimer,
                        lastLifeUpdateTime, unlimitedLivesRemainingTimer, unlimitedLivesStartTime);
  // Rewards take lives past the maximum, but never this far; -1 stands for none stored yet.
  health.lives = ClampStoredCount(health.lives, -1, kMostLives, "The number of lives");
}

}  // namespace quillmoor::save
