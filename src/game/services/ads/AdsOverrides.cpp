/*
 * Puts an A/B test's ad settings into a configuration by overwriting some of its fields in place.
 * Each PerformOverrides treats the object it is given as the kind it expects, copies the fields
 * under test and leaves the others as they were. A test without a configuration of its own changes
 * nothing.
 */
#include "game/services/ads/AdsOverrides.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

QUILLMOOR_OVERRIDE_KIND(PlatformAdsConfigOverrideData, "PlatformAdsConfig", _adPlacement,
                        _iOSConfig, _androidConfig)
QUILLMOOR_OVERRIDE_KIND(AdsExtraMovesConfigABTestOverrideData, "AdsConfig", _extraMovesAdsConfig)
QUILLMOOR_OVERRIDE_KIND(PreLevelAdsABTestOverrideData, "AdsConfig", _preLevelAdsConfig)

void PlatformAdsConfigOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto config = data.As<PlatformAdsConfig>();
  if (config->adPlacement != _adPlacement) return;
  Shared<PlatformAdsConfig> chosen;
  if (config->platform == "IPhonePlayer" || config->platform == "iPhone")
    chosen = _iOSConfig;
  else if (config->platform == "Android")
    chosen = _androidConfig;
  // Only the level ranges are taken. A platform outside the three names above, or an empty choice
  // for the matching one, leaves the configuration unchanged.
  if (chosen) config->levelRangeAdsConfigs = chosen->levelRangeAdsConfigs;
}

void AdsExtraMovesConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  if (!_extraMovesAdsConfig) return;
  const auto config = data.As<AdsConfig>();
  config->roundLossRangesPayer = _extraMovesAdsConfig->roundLossRangesPayer;
  config->roundLossRangesNonPayer = _extraMovesAdsConfig->roundLossRangesNonPayer;
}

void PreLevelAdsABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  if (!_preLevelAdsConfig) return;
  const auto config = data.As<AdsConfig>();
  // Caps, recharge, cooldown and constraints stay those of the configuration being changed.
  config->adPlacementEnabled = _preLevelAdsConfig->adPlacementEnabled;
  config->adRewardData = _preLevelAdsConfig->adRewardData;
  config->roundLossRangesPayer = _preLevelAdsConfig->roundLossRangesPayer;
  config->roundLossRangesNonPayer = _preLevelAdsConfig->roundLossRangesNonPayer;
}

}  // namespace quillmoor
