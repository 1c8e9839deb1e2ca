/*
 * Registers the fields of the room prize data types with the engine's reflection, under their
 * names in the code.
 */
#include "game/meta/progression/RoomReward.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomReward) { ENGINE_FIELDS(NumberOfStarsSpentToUnlockReward, RewardToGrant); }

ENGINE_DESCRIBE(RoomRewardProgressionData) { ENGINE_FIELDS(unlockRewardData, roomRewardDatas); }

}  // namespace quillmoor
