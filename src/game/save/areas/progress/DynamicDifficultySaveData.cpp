/*
 * Fills the difficulty state from its section of the save and holds the lower bound of the skill
 * tier.
 */
#include "game/save/areas/progress/DynamicDifficultySaveData.h"

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

DynamicDifficultySaveData::DynamicDifficultySaveData(Shared<ZRSlot> record, const Json& jsonDict)
    : SaveArea(std::move(record)) {
  StoredFields(jsonDict[DYNAMIC_DIFFICULTY_KEY])
      .Read(RETRY_ATTEMPTS_KEY, State().retryAttempts)
      .Read(SKILL_TIER_KEY, State().skillTier)
      .Read(SKILL_TIER_LEVELS_PLAYED_KEY, State().skillTierLevelsPlayed)
      .Read(SKILL_TIER_NET_FAILS_KEY, State().skillTierNetFails);
}

void DynamicDifficultySaveData::DecrementSkillTier() {
  // Stops at -1, the value for no tier: 0 becomes -1, and -1 stays.
  if (State().skillTier >= 0) --State().skillTier;
}

}  // namespace quillmoor::save
