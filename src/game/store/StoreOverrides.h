#pragma once

#include "game/config/abtest/ABTestData.h"
#include "game/store/catalogue/Product.h"
#include "game/store/offers/OfferPromoUI.h"

namespace quillmoor {

class AttributeUIConfig;
class DynamicCoinPackAndBundleLayoutManagerConfig;
class OfferConfig;
class OfferPromoUIConfig;
class ProductConfig;
class SKUConfig;

// What an A/B test may change in the store: the piggy bank, offers, products and the layout of
// the coin packs.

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

}  // namespace quillmoor
