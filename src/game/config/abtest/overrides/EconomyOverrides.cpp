#include "game/config/abtest/overrides/EconomyOverrides.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/match3/EventInstanceMatch3BonusExtender.h"
#include "game/events/missions/ChallengeQueueConfig.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/progression/RoomReward.h"
#include "game/services/rateme/RateMeService.h"
#include "game/startup/boot/Service.h"
#include "game/store/offers/Offer.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/store/screen/DynamicCoinPackAndBundleLayoutManager.h"

namespace quillmoor {

namespace {

template <class T>
bool SameAsset(const Shared<T>& asset, const Object* object) {
  return asset && asset.get() == object;
}

void DisablePremiumDeco(const Shared<RewardData>& reward) {
  if (!reward) return;
  if (const auto premium = std::dynamic_pointer_cast<PremiumDecoRewardData>(reward)) {
    premium->disabled = true;
  } else if (const auto multi = std::dynamic_pointer_cast<MultiPrizeRewardData>(reward)) {
    for (const auto& inner : multi->prizeRewardDatas) DisablePremiumDeco(inner);
  }
}

void DisablePremiumDeco(const PrizeTrackData* track) {
  if (!track) return;
  if (const auto multi = dynamic_cast<const MultiTrackData*>(track)) {
    for (const auto& single : multi->prizeTrackDatas) DisablePremiumDeco(single.get());
  } else if (const auto single = dynamic_cast<const SinglePrizeTrackData*>(track)) {
    for (const auto& node : single->prizeTrackNodes)
      if (node) DisablePremiumDeco(node->rewardToGrant);
  }
}
}  // namespace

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
QUILLMOOR_OVERRIDE_KIND(RewardDataABTestOverrideData, "CoinRewardData", rewardData,
                        replacementQuantity)
QUILLMOOR_OVERRIDE_KIND(RoomRewardABTestOverrideData, "RoomReward", roomRewardToOverride,
                        replacementRewardData)
QUILLMOOR_OVERRIDE_KIND(DecoSetChoicesABTestOverrideData, "DecoSet", _decoSetUid,
                        _decoSetChoicesOverrideDataKey)
QUILLMOOR_OVERRIDE_KIND(MetaDecoServiceConfigABTestOverrideData, "MetaDecoServiceConfig",
                        storefrontSortingTechniqueOverride)
ENGINE_DESCRIBE(PremiumDecoABTestOverrideData) { ENGINE_FIELDS(_allowPremiumDecoRewards); }
QUILLMOOR_OVERRIDE_KIND(SinglePrizeTrackDataTestOverride, "SinglePrizeTrackData",
                        prizeTrackNameToReplace, replacementSinglePrizeTrackData)
QUILLMOOR_OVERRIDE_KIND(RepeatablePrizeTrackDataTestOverride, "RepeatableTrackData",
                        prizeTrackNameToReplace, replacementRepeatableTrackData)
QUILLMOOR_OVERRIDE_KIND(MultiPrizePatchSinglePrizeTrackDataTestOverride,
                        "MultiPrizePatchSinglePrizeTrackData", prizeTrackNameToReplace,
                        replacementMultiPrizePatchSinglePrizeTrackData)
QUILLMOOR_OVERRIDE_KIND(ChallengeQueueConfigTestOverride, "ChallengeQueueConfig",
                        challengeQueueConfigNameToReplace, replacementChallengeTableConfigs)
QUILLMOOR_OVERRIDE_KIND(CollectibleSpawnerEventConfigOverrideData,
                        "EventDataMatch3CollectibleSpawner", _prizeTrackDataAssetName)
QUILLMOOR_OVERRIDE_KIND(EndOfContentLevelTrackConfigABTestOverrideData,
                        "EventDataMatch3EndOfContent", _mapNames)
QUILLMOOR_OVERRIDE_KIND(RaceEventABTestOverrideData, "EventDataMatch3Race",
                        _rubberBandModifications, _startingAmounts, _stampsPerUpdate)
QUILLMOOR_OVERRIDE_KIND(ProgressionEventPlayerEngagementOverrideData, "EventDataMatch3Progression",
                        _usePlayerEngagementStratification)
QUILLMOOR_OVERRIDE_KIND(BonusExtenderEventVisibilityOverrideData, "EventDataMatch3BonusExtender",
                        _eventIdsToOverride, _isPublic)
QUILLMOOR_OVERRIDE_KIND(PlatformAdsConfigOverrideData, "PlatformAdsConfig", _adPlacement,
                        _iOSConfig, _androidConfig)
QUILLMOOR_OVERRIDE_KIND(AdsExtraMovesConfigABTestOverrideData, "AdsConfig", _extraMovesAdsConfig)
QUILLMOOR_OVERRIDE_KIND(PreLevelAdsABTestOverrideData, "AdsConfig", _preLevelAdsConfig)
QUILLMOOR_OVERRIDE_KIND(AppRaterV2ABTestOverrideData, "RateMeServiceConfig", _rateMeV2Enabled)

void PiggyBankOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto config = data.As<PiggyBankServiceConfig>();
  config->isServiceEnabled = _isEnabled;
  for (const auto& tier : config->piggyBankPayerTierConfigs) {
    for (const PiggyBankTierConfigOverride& tierOverride : _piggyBankConfigOverrides) {
      if (!tier || tier->userAverageTransactionPriceMinimum != tierOverride.requiredPayerTierValue)
        continue;
      tier->coinMultiplier = tierOverride.newCoinFillMultiplier;
      // An empty cooldown would not read as a time span, and the bank could never come back.
      if (!tierOverride.cooldown.empty()) tier->OverrideCooldownPeriod(tierOverride.cooldown);
      for (const PiggyBankConfigOverride& bankOverride : tierOverride.piggyBankConfigOverrides) {
        const int index = bankOverride.piggyBankIndex;
        if (index < 0 || index >= static_cast<int>(tier->piggyBankConfigsTrack.size())) continue;
        const auto& bank = tier->piggyBankConfigsTrack[index];
        if (!bank) continue;
        if (bankOverride.targetProduct) bank->productConfig = bankOverride.targetProduct;
        for (PiggyBankStage& stage : bank->piggyBankStageConfigs) {
          if (!stage.stageConfig) continue;
          const auto completion = stage.stageConfig->piggyBankCompletionStage;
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
  if (std::ranges::none_of(baseOffers,
                           [&](const auto& base) { return base && base->UID() == uid; }))
    return;
  config->isOfferEnabledWithinClient = shouldOfferBeActive;
  if (onlyOverRideShouldOfferBeActiveFlag) return;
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
  if (found != containers.end()) product->SetProductTilePageView(found->productTilePageView);
}

void DynamicCoinPackAndBundleLayoutManagerABTestOverrideData::PerformOverrides(
    Ref<Object> data) const {
  if (!overrideValue) return;
  const auto config = data.As<DynamicCoinPackAndBundleLayoutManagerConfig>();
  config->isDynamicCoinPackAndBundleLayoutManagerActive =
      overrideValue->isDynamicCoinPackAndBundleLayoutManagerActive;
  config->layoutsDeterminedBySegmentationConfigs =
      overrideValue->layoutsDeterminedBySegmentationConfigs;
}

void RewardDataABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  if (SameAsset(rewardData, data.Peek())) data.As<CoinRewardData>()->quantity = replacementQuantity;
}

void RoomRewardABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  if (SameAsset(roomRewardToOverride, data.Peek()))
    data.As<RoomReward>()->RewardToGrant = replacementRewardData;
}

void DecoSetChoicesABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto set = data.As<DecoSet>();
  if (set->uid() != _decoSetUid) return;
  const auto service = Service::Get<MetaDecoService>();
  if (service && !service->GetDecoSetChoicesOverrideKey(_decoSetUid).empty()) return;
  set->decoChoicesOverrideDataKey = _decoSetChoicesOverrideDataKey;
}

void MetaDecoServiceConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<MetaDecoServiceConfig>()->storefrontSortingTechnique = storefrontSortingTechniqueOverride;
}

bool PremiumDecoABTestOverrideData::DoesOverrideData(Ref<Object> data) const {
  return data.Is<PrizeTrackData>();
}

void PremiumDecoABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  if (!_allowPremiumDecoRewards)
    DisablePremiumDeco(dynamic_cast<const PrizeTrackData*>(data.Peek()));
}

// The repeat rules are written only on a name match: written on every track of the kind, one
// test would change the prizes of unrelated events.
void SinglePrizeTrackDataTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto track = data.As<SinglePrizeTrackData>();
  if (!replacementSinglePrizeTrackData || track->name != prizeTrackNameToReplace) return;
  track->prizeTrackNodes = replacementSinglePrizeTrackData->prizeTrackNodes;
  track->repeatLastPrizeNode = replacementSinglePrizeTrackData->repeatLastPrizeNode;
}

void RepeatablePrizeTrackDataTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto track = data.As<RepeatableTrackData>();
  if (!replacementRepeatableTrackData || track->name != prizeTrackNameToReplace) return;
  track->prizeTrackNodes = replacementRepeatableTrackData->prizeTrackNodes;
  track->numberOfIterations = replacementRepeatableTrackData->numberOfIterations;
  track->repeatLastPrizeNode = replacementRepeatableTrackData->repeatLastPrizeNode;
}

void MultiPrizePatchSinglePrizeTrackDataTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto track = data.As<MultiPrizePatchSinglePrizeTrackData>();
  if (replacementMultiPrizePatchSinglePrizeTrackData && track->name == prizeTrackNameToReplace)
    track->multiPrizePatchs = replacementMultiPrizePatchSinglePrizeTrackData->multiPrizePatchs;
}

void ChallengeQueueConfigTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto queue = data.As<ChallengeQueueConfig>();
  if (queue->name == challengeQueueConfigNameToReplace)
    queue->SetChallengeTableConfigs(replacementChallengeTableConfigs);
}

void CollectibleSpawnerEventConfigOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto event = data.As<EventDataMatch3CollectibleSpawner>();
  const std::string& previous = event->prizeTrackDataAssetName;
  if (previous.find("withPD_BoyfriendMaterial") != std::string::npos ||
      event->Id() == "spawner_trolls_20220224")
    return;
  const bool premium = previous.find("_withPD") != std::string::npos;
  event->prizeTrackDataAssetName = _prizeTrackDataAssetName + (premium ? "_withPD" : "");
}

void EndOfContentLevelTrackConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<EventDataMatch3EndOfContent>()->endOfContentMapNames = _mapNames;
}

void RaceEventABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto race = data.As<EventDataMatch3Race>();
  race->rubberBandModifications = _rubberBandModifications;
  const size_t opponents = race->raceOpponents.size();
  if (_startingAmounts.size() < opponents || _stampsPerUpdate.size() < opponents) {
    Log::Warning("A race override has fewer values than the race {} has opponents; they are left",
                 race->Id());
    return;
  }
  for (size_t i = 0; i < opponents; ++i) {
    if (!race->raceOpponents[i]) continue;
    race->raceOpponents[i]->difficulty.startingAmount = _startingAmounts[i];
    race->raceOpponents[i]->difficulty.stampsPerUpdate = _stampsPerUpdate[i];
  }
}

void ProgressionEventPlayerEngagementOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<EventDataMatch3Progression>()->usePlayerEngagementStratification =
      _usePlayerEngagementStratification;
}

void BonusExtenderEventVisibilityOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto event = data.As<EventDataMatch3BonusExtender>();
  if (std::ranges::find(_eventIdsToOverride, event->Id()) != _eventIdsToOverride.end())
    event->isPublic = _isPublic;
}

void PlatformAdsConfigOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto config = data.As<PlatformAdsConfig>();
  if (config->adPlacement != _adPlacement) return;
  Shared<PlatformAdsConfig> chosen;
  if (config->platform == "IPhonePlayer" || config->platform == "iPhone")
    chosen = _iOSConfig;
  else if (config->platform == "Android")
    chosen = _androidConfig;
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
  config->adPlacementEnabled = _preLevelAdsConfig->adPlacementEnabled;
  config->adRewardData = _preLevelAdsConfig->adRewardData;
  config->roundLossRangesPayer = _preLevelAdsConfig->roundLossRangesPayer;
  config->roundLossRangesNonPayer = _preLevelAdsConfig->roundLossRangesNonPayer;
}

void AppRaterV2ABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<RateMeServiceConfig>()->rateMeV2Enabled = _rateMeV2Enabled;
}

}  // namespace quillmoor
