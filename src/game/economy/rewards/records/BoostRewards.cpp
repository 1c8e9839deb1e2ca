/*
 * Describes the boost rewards to reflection. The counted boosts add no fields because their
 * differences are fixed in their constructors; the advertisement reward adds the boost that it
 * hands over.
 */
#include "game/economy/rewards/records/BoostRewards.h"

#include "engine/reflect/Describe.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoostRewardData) {}
ENGINE_DESCRIBE(BombPlusLineClearRewardData) {}
ENGINE_DESCRIBE(RainbowRewardData) {}
ENGINE_DESCRIBE(CharacterPowerupRewardData) {}
ENGINE_DESCRIBE(HammerRewardData) {}
ENGINE_DESCRIBE(CrossHammerRewardData) {}
ENGINE_DESCRIBE(DoubleButterflyRewardData) {}
ENGINE_DESCRIBE(ColorCollectorRewardData) {}
ENGINE_DESCRIBE(ExtraMovesRewardData) {}
ENGINE_DESCRIBE(PreLevelAdsRewardData) { ENGINE_FIELDS(inGameBoostConfigPrize); }

}  // namespace quillmoor
