/*
 * Lists the chest's prizes as its one field for the engine's reflection.
 */
#include "game/economy/rewards/records/MultiPrizeRewardData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MultiPrizeRewardData) { ENGINE_FIELDS(prizeRewardDatas); }

}  // namespace quillmoor
