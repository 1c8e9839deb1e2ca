#pragma once

#include "game/config/abtest/ABTestData.h"
#include "game/services/ads/AdsConfig.h"

namespace quillmoor {

// What an A/B test may change in the ads: a placement's level ranges and the chances of its offers.

/// Gives one ad placement other level ranges, for the device's platform.
class PlatformAdsConfigOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(PlatformAdsConfigOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  AdPlacement _adPlacement = AdPlacement::Other;
  Shared<PlatformAdsConfig> _iOSConfig;
  Shared<PlatformAdsConfig> _androidConfig;
};

class AdsExtraMovesConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(AdsExtraMovesConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<AdsConfig> _extraMovesAdsConfig;
};

class PreLevelAdsABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(PreLevelAdsABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<AdsConfig> _preLevelAdsConfig;
};

}  // namespace quillmoor
