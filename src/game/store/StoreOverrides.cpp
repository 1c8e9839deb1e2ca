/*
 * Applies the store's A/B test overrides and lists the fields each kind of override carries. Each
 * `PerformOverrides` reads the object it is given as one type, checks whether the override
 * concerns it, and writes the new values into that object or its configuration in place. Optional
 * strings, pointers and requirements are mostly tested first, so that one left unset keeps the
 * present value. Flags and plain numbers such as the coin multiplier have no unset value, so their
 * defaults are written too once the target matches.
 */
#include "game/store/StoreOverrides.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardData.h"
#include "game/store/offers/Offer.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/store/screen/DynamicCoinPackAndBundleLayoutManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(PiggyBankOverrideData::PiggyBankConfigOverride) {
  ENGINE_FIELDS(piggyBankIndex, lifespan, enoughRequirement, fullRequirement, targetProduct);
}
ENGINE_DESCRIBE(PiggyBankOverrideData::PiggyBankTierConfigOverride) {
  ENGINE_FIELDS(requiredPayerTierValue, newCoinFillMultiplier, cooldown, piggyBankConfigOverrides);
}
QUILLMOOR_OVERRIDE_KIND(PiggyBankOverrideData, "PiggyBankServiceConfig", _isEnabled,
                        _piggyBankConfigOverrides)
QUILLMOOR_OVERRIDE_KIND(OfferABTestOverrideData, "Offer,EventOffer", baseOffers,
                        shouldOfferBeActive, onlyOverRideShouldOfferBeActiveFlag, rewardOveride,
                        skuOverride, originalPriceOfProductNowOnSaleOverride,
                        productBundleIdOverride, uniqueAttributeUIConfig, shouldDisplayOfferTag,
                        offerPromoUIConfig)
QUILLMOOR_OVERRIDE_KIND(GoldenWeekOfferABTestOverrideData, "Offer", baseOffers,
                        characterSpriteOverride)
QUILLMOOR_OVERRIDE_KIND(ProductABTestOverrideData, "Product", baseProduct, rewardOverride,
                        skuOverride)
ENGINE_DESCRIBE(HideBundleABTestOverrideData::Container) {
  ENGINE_FIELDS(skuConfigToOverride, productTilePageView);
}
QUILLMOOR_OVERRIDE_KIND(HideBundleABTestOverrideData, "Product", containers)
QUILLMOOR_OVERRIDE_KIND(DynamicCoinPackAndBundleLayoutManagerABTestOverrideData,
                        "DynamicCoinPackAndBundleLayoutManagerConfig", overrideValue)

void PiggyBankOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto config = data.As<PiggyBankServiceConfig>();
  // Written before any tier is looked at, so an override without tiers still switches the service
  // on or off.
  config->isServiceEnabled = _isEnabled;
  for (const auto& tier : config->piggyBankPayerTierConfigs) {
    for (const PiggyBankTierConfigOverride& tierOverride : _piggyBankConfigOverrides) {
      // A tier is matched by its exact minimum, not by range: an override for 5 changes the tier
      // whose minimum is 5 and leaves the one at 10 alone. If two overrides name the same tier,
      // the later one is applied over the earlier.
      if (!tier || tier->userAverageTransactionPriceMinimum != tierOverride.requiredPayerTierValue)
        continue;
      // An override that does not set the multiplier writes its default of 10 here.
      tier->coinMultiplier = tierOverride.newCoinFillMultiplier;
      // An empty cooldown would not read as a time span, and the bank could never come back.
      if (!tierOverride.cooldown.empty()) tier->OverrideCooldownPeriod(tierOverride.cooldown);
      for (const PiggyBankConfigOverride& bankOverride : tierOverride.piggyBankConfigOverrides) {
        const int index = bankOverride.piggyBankIndex;
        // The index comes from the test's data and is checked against this tier's own track: with
        // three banks, 0 to 2 are accepted, while -1 and 3 are skipped.
        if (index < 0 || index >= static_cast<int>(tier->piggyBankConfigsTrack.size())) continue;
        const auto& bank = tier->piggyBankConfigsTrack[index];
        if (!bank) continue;
        if (bankOverride.targetProduct) bank->productConfig = bankOverride.targetProduct;
        for (PiggyBankStage& stage : bank->piggyBankStageConfigs) {
          if (!stage.stageConfig) continue;
          const auto completion = stage.stageConfig->piggyBankCompletionStage;
          // The default of -1 leaves the requirement as it is, while 0 counts as a value and is
          // written. A stage is chosen by its completion stage and not by its position, so stages
          // of other kinds keep their coins.
          if (bankOverride.enoughRequirement >= 0 && completion == PiggyBankCompletionStage::Enough)
            stage.requiredCoins = bankOverride.enoughRequirement;
          if (bankOverride.fullRequirement >= 0 && completion == PiggyBankCompletionStage::Full)
            stage.requiredCoins = bankOverride.fullRequirement;
        }
        if (!bankOverride.lifespan.empty()) bank->OverrideLifespanString(bankOverride.lifespan);
      }
    }
  }
}

void OfferABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto offer = data.As<Offer>();
  const auto& config = offer->GetOfferConfig();
  if (!config) return;
  const std::string uid = config->UID();
  // Empty entries in the list are passed over, and an empty list matches no offer.
  if (std::ranges::none_of(baseOffers,
                           [&](const auto& base) { return base && base->UID() == uid; }))
    return;
  config->isOfferEnabledWithinClient = shouldOfferBeActive;
  // The switch above is already written, so this leaves what the offer sells and how it looks
  // untouched.
  if (onlyOverRideShouldOfferBeActiveFlag) return;
  // Both are handed over even when they are none, unlike the values below, which are tested here
  // first.
  config->ProcessABTestOverrideData(rewardOveride, skuOverride);
  if (originalPriceOfProductNowOnSaleOverride) {
    if (const auto promo = offer->GetOfferPromoUIConfig())
      promo->originalPriceOfProductNowOnSale = originalPriceOfProductNowOnSaleOverride;
  }
  if (offer->GetProduct() && !productBundleIdOverride.empty())
    offer->GetProduct()->SetProductBundleId(productBundleIdOverride);
  if (uniqueAttributeUIConfig) {
    if (const auto promo = offer->GetOfferPromoUIConfig())
      promo->uniqueAttributeUIConfig = uniqueAttributeUIConfig;
  }
  if (offerPromoUIConfig) config->offerPromoUIConfig = offerPromoUIConfig;
  // This has no unset value: an override that leaves it at its default turns the tag on.
  config->shouldDisplayOfferTag = shouldDisplayOfferTag;
}

// An offer runs on its own copy of its configuration, so the copy of a named one counts as it:
// compared as the very asset, this kind would never find an offer.
void GoldenWeekOfferABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto offer = data.As<Offer>();
  const auto& config = offer->GetOfferConfig();
  if (!config) return;
  if (std::ranges::none_of(baseOffers, [&](const auto& base) {
        return SameAsset(base, config.get()) || (base && base->UID() == config->UID());
      }))
    return;
  if (const auto promo = offer->GetOfferPromoUIConfig())
    promo->characteSprite = characterSpriteOverride;
}

void ProductABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto product = data.As<Product>();
  if (SameAsset(baseProduct, product->GetProductConfig().get()))
    product->ProcessABTestOverrideData(rewardOverride, skuOverride);
}

void HideBundleABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto product = data.As<Product>();
  const Object* sku = product->GetSKUConfig().get();
  const auto found = std::ranges::find_if(containers, [&](const Container& container) {
    return SameAsset(container.skuConfigToOverride, sku);
  });
  // The first container that names the product's SKU decides and later ones for the same SKU are
  // ignored. A product that no container names keeps its page.
  if (found != containers.end()) product->SetProductTilePageView(found->productTilePageView);
}

void DynamicCoinPackAndBundleLayoutManagerABTestOverrideData::PerformOverrides(
    Ref<Object> data) const {
  if (!overrideValue) return;
  const auto config = data.As<DynamicCoinPackAndBundleLayoutManagerConfig>();
  // The settings are copied into the existing configuration instead of replacing the object, so
  // those who hold it see the change. The layouts are assigned as a whole, not merged with the
  // former ones.
  config->isDynamicCoinPackAndBundleLayoutManagerActive =
      overrideValue->isDynamicCoinPackAndBundleLayoutManagerActive;
  config->layoutsDeterminedBySegmentationConfigs =
      overrideValue->layoutsDeterminedBySegmentationConfigs;
}

}  // namespace quillmoor
