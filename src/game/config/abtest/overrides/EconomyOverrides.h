#pragma once

#include "game/config/abtest/ABTestData.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/services/ads/AdsConfig.h"
#include "game/store/catalogue/Product.h"
#include "game/store/offers/OfferPromoUI.h"

namespace quillmoor {

class AttributeUIConfig;
class ChallengeTableConfig;
class CoinRewardData;
class DynamicCoinPackAndBundleLayoutManagerConfig;
class OfferConfig;
class OfferPromoUIConfig;
class ProductConfig;
class RewardData;
class RoomReward;
class SKUConfig;

/// Switches the piggy bank on or off and retunes the banks of some payer tiers.
class PiggyBankOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(PiggyBankOverrideData, ABTestOverrideData)

 public:
  struct PiggyBankConfigOverride {
    ENGINE_STRUCT(PiggyBankConfigOverride)

    int piggyBankIndex = 0;  ///< Position in the tier's track of banks.
    std::string lifespan;    ///< Empty: left.
    int enoughRequirement = -1;
    int fullRequirement = -1;
    Shared<ProductConfig> targetProduct;
  };
  struct PiggyBankTierConfigOverride {
    ENGINE_STRUCT(PiggyBankTierConfigOverride)

    int requiredPayerTierValue = 0;  ///< The tier's minimum average purchase.
    float newCoinFillMultiplier = 10.0f;
    std::string cooldown;
    std::vector<PiggyBankConfigOverride> piggyBankConfigOverrides;
  };

  void PerformOverrides(Ref<Object> data) const override;

  bool _isEnabled = false;
  std::vector<PiggyBankTierConfigOverride> _piggyBankConfigOverrides;
};

/// Switches some offers on or off, and changes what they sell and how they look.
class OfferABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(OfferABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<Shared<OfferConfig>> baseOffers;  ///< Matched by uid.
  bool shouldOfferBeActive = true;
  bool onlyOverRideShouldOfferBeActiveFlag = false;
  Shared<RewardData> rewardOveride;
  Shared<SKUConfig> skuOverride;
  Shared<SKUConfig> originalPriceOfProductNowOnSaleOverride;
  std::string productBundleIdOverride;
  Shared<AttributeUIConfig> uniqueAttributeUIConfig;
  bool shouldDisplayOfferTag = true;
  Shared<OfferPromoUIConfig> offerPromoUIConfig;
};

/// Shows another character on the promotions of some offers.
class GoldenWeekOfferABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(GoldenWeekOfferABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<Shared<OfferConfig>> baseOffers;  ///< Matched by asset.
  AssetReferenceQuillmoorSprite characterSpriteOverride;
};

/// Changes the reward or the platform's product of one store product.
class ProductABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(ProductABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<ProductConfig> baseProduct;
  Shared<RewardData> rewardOverride;
  Shared<SKUConfig> skuOverride;
};

/// Moves products to other pages of the store, by their platform's product.
class HideBundleABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(HideBundleABTestOverrideData, ABTestOverrideData)

 public:
  struct Container {
    ENGINE_STRUCT(Container)

    Shared<SKUConfig> skuConfigToOverride;
    ProductTilePageView productTilePageView = ProductTilePageView::None;
  };

  void PerformOverrides(Ref<Object> data) const override;

  std::vector<Container> containers;
};

class DynamicCoinPackAndBundleLayoutManagerABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(DynamicCoinPackAndBundleLayoutManagerABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<DynamicCoinPackAndBundleLayoutManagerConfig> overrideValue;
};

/// Pays another amount of coins for one reward.
class RewardDataABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(RewardDataABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<CoinRewardData> rewardData;
  int replacementQuantity = 0;
};

/// Grants another reward for one room.
class RoomRewardABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(RoomRewardABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<RoomReward> roomRewardToOverride;
  Shared<RewardData> replacementRewardData;
};

/// Offers other choices for one decoration set, unless the player already keeps a set of them.
class DecoSetChoicesABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(DecoSetChoicesABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string _decoSetUid;
  std::string _decoSetChoicesOverrideDataKey;
};

class MetaDecoServiceConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(MetaDecoServiceConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  DecoChoiceSortingTechnique storefrontSortingTechniqueOverride = DecoChoiceSortingTechnique::All;
};

/// Turns off the premium decoration prizes of any prize track, however deep they sit.
class PremiumDecoABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(PremiumDecoABTestOverrideData, ABTestOverrideData)

 public:
  bool DoesOverrideData(Ref<Object> data) const override;
  void PerformOverrides(Ref<Object> data) const override;

  bool _allowPremiumDecoRewards = false;
};

/// Gives one named track other prizes and its repeat rule.
class SinglePrizeTrackDataTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(SinglePrizeTrackDataTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string prizeTrackNameToReplace;
  Shared<SinglePrizeTrackData> replacementSinglePrizeTrackData;
};

class RepeatablePrizeTrackDataTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(RepeatablePrizeTrackDataTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string prizeTrackNameToReplace;
  Shared<RepeatableTrackData> replacementRepeatableTrackData;
};

class MultiPrizePatchSinglePrizeTrackDataTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(MultiPrizePatchSinglePrizeTrackDataTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string prizeTrackNameToReplace;
  Shared<MultiPrizePatchSinglePrizeTrackData> replacementMultiPrizePatchSinglePrizeTrackData;
};

/// Gives one named challenge queue other tables.
class ChallengeQueueConfigTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(ChallengeQueueConfigTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string challengeQueueConfigNameToReplace;
  std::vector<Shared<ChallengeTableConfig>> replacementChallengeTableConfigs;
};

/// Points collectible-spawner events at another prize track, keeping their premium form.
class CollectibleSpawnerEventConfigOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(CollectibleSpawnerEventConfigOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string _prizeTrackDataAssetName;
};

class EndOfContentLevelTrackConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(EndOfContentLevelTrackConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<std::string> _mapNames;
};

/// Retunes a race: its catch-up factors, and each opponent's start and pace by position.
class RaceEventABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(RaceEventABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<RubberBandRange> _rubberBandModifications;
  std::vector<int> _startingAmounts;
  std::vector<int> _stampsPerUpdate;
};

/// Sets whether progression events divide players by engagement.
class ProgressionEventPlayerEngagementOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(ProgressionEventPlayerEngagementOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool _usePlayerEngagementStratification = false;
};

/// Releases or withholds some bonus-extender events, by id.
class BonusExtenderEventVisibilityOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(BonusExtenderEventVisibilityOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<std::string> _eventIdsToOverride;
  bool _isPublic = false;
};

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

class AppRaterV2ABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(AppRaterV2ABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool _rateMeV2Enabled = false;
};

}  // namespace quillmoor
