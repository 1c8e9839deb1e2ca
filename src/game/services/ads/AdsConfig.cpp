/*
 * Answers lookups in the ad configuration: the chance of an ad after a number of losses, the
 * ranges for a kind of player, and the settings for a level. Both range searches take the first
 * match, so the order of entries matters where they overlap.
 */
#include "game/services/ads/AdsConfig.h"

#include "engine/reflect/Describe.h"
#include "game/config/abtest/constraints/Constraint.h"
#include "game/economy/rewards/RewardData.h"
#include "game/save/record/StoreSlot.h"

namespace quillmoor {

ENGINE_DESCRIBE(AdsRoundLossRange) { ENGINE_FIELDS(MinRange, MaxRange, PercentChanceToSeeAd); }
ENGINE_DESCRIBE(AdsConfig) {
  ENGINE_FIELDS(adPlacement, maxAdsPerPlacementPerDay, adRecharge, adRewardData, adPlacementEnabled,
                roundLossRangesPayer, roundLossRangesNonPayer, minutesBetweenAds, constraints);
}
ENGINE_DESCRIBE(LevelRangeAdsConfig) { ENGINE_FIELDS(minLevel, maxLevel, adsConfig); }
ENGINE_DESCRIBE(PlatformAdsConfig) { ENGINE_FIELDS(platform, adPlacement, levelRangeAdsConfigs); }

float AdsRoundLossRange::GetPercentageForNumberOfLosses(
    int numLosses, const std::vector<AdsRoundLossRange>& ranges) {
  for (const AdsRoundLossRange& range : ranges) {
    // Both ends count: a range of 2 to 4 covers 2, 3 and 4 losses. Outside all ranges the chance
    // is 0.
    if (range.MinRange <= numLosses && numLosses <= range.MaxRange)
      return range.PercentChanceToSeeAd;
  }
  return 0;
}

const std::vector<AdsRoundLossRange>& AdsConfig::GetAdsRoundLossRangesByPayerType(
    PayerStatus status) const {
  return status == PayerStatus::Payer ? roundLossRangesPayer : roundLossRangesNonPayer;
}

bool AdsConfig::ConstraintsSatisfied() const {
  // Having no constraints counts as satisfied.
  return !constraints || Constraint::AllSatisfied(*constraints);
}

Shared<AdsConfig> PlatformAdsConfig::GetAdsConfigByPlayerLevel(int level) const {
  for (const LevelRangeAdsConfig& range : levelRangeAdsConfigs) {
    // The upper level is excluded, so with ranges 1 to 10 and 10 to 20, level 10 falls in the
    // second.
    if (range.minLevel <= level && level < range.maxLevel) return range.adsConfig;
  }
  return nullptr;
}

}  // namespace quillmoor
