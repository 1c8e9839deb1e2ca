/*
 * Names the fields of the end-of-level and boost reminder settings to the reflection system, one
 * description for each type in the header. The kAddress constants stay out of these lists, since
 * they belong to the classes and not to an asset's data.
 */
#include "game/match3/config/LevelConfigs.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(EndGameConfig) {
  ENGINE_FIELDS(DirectionalCoinAmount, BombCoinAmount, CrystalBombCoinAmount, ColorBombCoinAmount,
                NormalLevelRewardAmount, HardLevelRewardAmount, SuperHardLevelRewardAmount,
                snowflakeRewardAmount, skipToNextLevelEnabled, skipToNextLevelUnlockLevelIndex);
}

ENGINE_DESCRIBE(BoostWindowSelectionConfig) { ENGINE_FIELDS(boostName, weight); }

ENGINE_DESCRIBE(BoostReminderConfig) {
  ENGINE_FIELDS(displayLevelFailCounts, boostWindowSelectionConfigs, tryABoostHeader, playTipHeader,
                rememberBoostsBody, getMoreBoostsHeader, dontForgetBoostsBody, getSomeBoostsBody,
                okButton, useBoostButton, buyBoostButton, match3BoostReminderEnabled,
                remainingMovesToActivate, maxCrossClearTargets);
}

}  // namespace quillmoor
