#pragma once

#include "game/Game.h"
#include "game/services/Ads.h"

namespace quillmoor {

class Constraint;
enum class PayerStatus;

/// The chance of an ad offer after so many lost attempts.
struct AdsRoundLossRange {
  ENGINE_STRUCT(AdsRoundLossRange)

  /// The chance of the first range that holds the count; 0 when none does.
  static float GetPercentageForNumberOfLosses(int numLosses,
                                              const std::vector<AdsRoundLossRange>& ranges);

  int MinRange = 0;                ///< Inclusive.
  int MaxRange = 0;                ///< Inclusive.
  float PercentChanceToSeeAd = 0;  ///< A fraction from 0 to 1.
};

/// How one placement offers ads: caps, recharge, reward, chances and cooldown.
class AdsConfig : public Asset {
  ENGINE_TYPE(AdsConfig, Asset)

 public:
  const std::vector<AdsRoundLossRange>& GetAdsRoundLossRangesByPayerType(PayerStatus status) const;
  /// Every constraint holds; an empty list does.
  bool ConstraintsSatisfied() const;

  AdPlacement adPlacement = AdPlacement::Other;
  int maxAdsPerPlacementPerDay = 0;
  float adRecharge = 0;  ///< Hours; 0 for none.
  Shared<RewardData> adRewardData;
  bool adPlacementEnabled = false;
  std::vector<AdsRoundLossRange> roundLossRangesPayer;
  std::vector<AdsRoundLossRange> roundLossRangesNonPayer;
  int minutesBetweenAds = 0;
  std::optional<std::vector<Shared<Constraint>>> constraints;
};

/// Levels from `minLevel` up to, not including, `maxLevel`.
struct LevelRangeAdsConfig {
  ENGINE_STRUCT(LevelRangeAdsConfig)

  int minLevel = 0;
  int maxLevel = 0;
  Shared<AdsConfig> adsConfig;
};

/// A placement's configurations by the player's level.
class PlatformAdsConfig : public Asset {
  ENGINE_TYPE(PlatformAdsConfig, Asset)

 public:
  /// The first range that holds the level, or none.
  Shared<AdsConfig> GetAdsConfigByPlayerLevel(int level) const;

  std::string platform = "Android";
  AdPlacement adPlacement = AdPlacement::Other;
  std::vector<LevelRangeAdsConfig> levelRangeAdsConfigs;
};

}  // namespace quillmoor
