/*
 * Builds configuration objects by hand, applies override data to them, and checks both what
 * changed and what had to stay. DoesOverrideData tells whether an override concerns a target, and
 * PerformOverrides writes into the target in place, leaving it alone when a name, uid, tier,
 * placement or platform does not match. The tests keep shared pointers to the inner objects, so a
 * change made through a parent can be read directly from the part it reached.
 */
#include "game/config/abtest/overrides/EconomyOverrides.h"
#include "game/events/EventOverrides.h"
#include "game/services/ads/AdsOverrides.h"
#include "game/store/StoreOverrides.h"

#include <gtest/gtest.h>

#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/store/offers/Offer.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankService.h"

namespace quillmoor {
namespace {

// The number of coins is not part of the stage: it sits in the track's entry next to it, which is
// where the override changes it.
Shared<PiggyBankStageConfig> StageOf(PiggyBankCompletionStage completion) {
  auto stage = MakeShared<PiggyBankStageConfig>();
  stage->piggyBankCompletionStage = completion;
  return stage;
}

TEST(PiggyBankOverrideTest, MatchingTiersGetTheirFillCooldownAndNamedStagesOnly) {
  const auto bank = MakeShared<PiggyBankConfig>();
  bank->OverrideLifespanString("3.00:00:00");
  bank->piggyBankStageConfigs = {{0, StageOf(PiggyBankCompletionStage::NotEnough)},
                                 {100, StageOf(PiggyBankCompletionStage::Enough)},
                                 {300, StageOf(PiggyBankCompletionStage::Full)}};
  // The tiers differ in userAverageTransactionPriceMinimum, which keeps its default here and is 1
  // for the payer. The override below leaves requiredPayerTierValue at its default too, and so
  // reaches this tier alone.
  const auto nonPayer = MakeShared<PiggyBankPayerTierConfig>();
  nonPayer->piggyBankConfigsTrack = {bank};
  nonPayer->OverrideCooldownPeriod("1.00:00:00");
  const auto payer = MakeShared<PiggyBankPayerTierConfig>();
  payer->userAverageTransactionPriceMinimum = 1;
  payer->coinMultiplier = 1.5f;
  const auto config = MakeShared<PiggyBankServiceConfig>();
  config->piggyBankPayerTierConfigs = {nonPayer, payer};

  PiggyBankOverrideData change;
  change._isEnabled = false;
  PiggyBankOverrideData::PiggyBankTierConfigOverride tier;
  tier.newCoinFillMultiplier = 2;
  // The first entry names only the full requirement, so the bank's lifespan must survive it. The
  // second points at index 3 of a track that holds a single bank.
  tier.piggyBankConfigOverrides = {{.piggyBankIndex = 0, .fullRequirement = 500},
                                   {.piggyBankIndex = 3, .lifespan = "9.00:00:00"}};
  change._piggyBankConfigOverrides = {tier};
  ASSERT_TRUE(change.DoesOverrideData(config));
  change.PerformOverrides(config);

  EXPECT_FALSE(config->isServiceEnabled);
  EXPECT_EQ(nonPayer->coinMultiplier, 2);
  EXPECT_EQ(nonPayer->cooldownPeriod(), TimeSpan::Parse("1.00:00:00"));  // An empty one is left.
  // The new requirement goes to the stage marked Full, found by its mark: 300 becomes 500, while
  // the Enough stage keeps its 100.
  EXPECT_EQ(bank->piggyBankStageConfigs[1].requiredCoins, 100);
  EXPECT_EQ(bank->piggyBankStageConfigs[2].requiredCoins, 500);
  EXPECT_EQ(bank->lifespan(), TimeSpan::Parse("3.00:00:00"));  // The index past the track is left.
  EXPECT_EQ(payer->coinMultiplier, 1.5f);

  // With no tier that matches, the switch still changes.
  change._isEnabled = true;
  // Neither tier has the value 7, so the multiplier of 2 checked below is left over from the first
  // pass.
  change._piggyBankConfigOverrides[0].requiredPayerTierValue = 7;
  change.PerformOverrides(config);
  EXPECT_TRUE(config->isServiceEnabled);
  EXPECT_EQ(nonPayer->coinMultiplier, 2);
}

TEST(OfferOverrideTest, OffersMatchByUidAndTheFlagAloneCanBeChanged) {
  const auto reward = MakeShared<CoinRewardData>();
  const auto config = MakeShared<OfferConfig>();
  config->uid = "starter";
  config->productConfig = MakeShared<ProductConfig>();
  config->offerPromoUIConfig = MakeShared<OfferPromoUIConfig>();
  // A separate object with the same uid, which shows that offers are matched by the uid and not by
  // identity.
  const auto sameUid = MakeShared<OfferConfig>();
  sameUid->uid = "starter";
  const auto offer = MakeShared<Offer>();
  offer->Initialize(config, nullptr, nullptr, nullptr, nullptr);
  // The checks go through the configuration that the offer itself holds, not through the one
  // passed to Initialize.
  const auto& own = offer->GetOfferConfig();

  OfferABTestOverrideData change;
  change.baseOffers = {sameUid};
  change.shouldOfferBeActive = false;
  // While this is set, the reward and the tag given below are ignored, and only the active flag is
  // written.
  change.onlyOverRideShouldOfferBeActiveFlag = true;
  change.rewardOveride = reward;
  change.shouldDisplayOfferTag = false;
  ASSERT_TRUE(change.DoesOverrideData(offer));
  change.PerformOverrides(offer);
  EXPECT_FALSE(own->isOfferEnabledWithinClient);
  EXPECT_NE(own->productConfig->rewardToGrantAfterPurchase, reward);
  EXPECT_TRUE(own->shouldDisplayOfferTag);

  // From here on the other fields count as well, so the same reward and tag now take effect.
  change.onlyOverRideShouldOfferBeActiveFlag = false;
  change.originalPriceOfProductNowOnSaleOverride = MakeShared<SKUConfig>();
  // Kept because the override replaces this object. The sale price is written into the old promo
  // configuration, which could no longer be reached through the offer afterwards.
  const auto promo = own->offerPromoUIConfig;
  change.offerPromoUIConfig = MakeShared<OfferPromoUIConfig>();
  change.PerformOverrides(offer);
  EXPECT_EQ(own->productConfig->rewardToGrantAfterPurchase, reward);
  EXPECT_EQ(promo->originalPriceOfProductNowOnSale, change.originalPriceOfProductNowOnSaleOverride);
  EXPECT_EQ(own->offerPromoUIConfig, change.offerPromoUIConfig);
  EXPECT_FALSE(own->shouldDisplayOfferTag);

  // The override holds this same object in baseOffers, so the new uid takes the match away from
  // it.
  sameUid->uid = "other";
  // The earlier passes turned the flag off. It is set back so that a wrong match would show as a
  // change.
  own->isOfferEnabledWithinClient = true;
  change.PerformOverrides(offer);
  EXPECT_TRUE(own->isOfferEnabledWithinClient);
}

TEST(PrizeTrackOverrideTest, OnlyTheNamedTrackTakesTheReplacementAndItsRepeatRule) {
  SinglePrizeTrackDataTestOverride change;
  change.prizeTrackNameToReplace = "LanternTrack";
  change.replacementSinglePrizeTrackData = MakeShared<SinglePrizeTrackData>();
  // Both values differ from those of a new track, so the copy can be told from an untouched
  // target.
  change.replacementSinglePrizeTrackData->repeatLastPrizeNode = true;
  change.replacementSinglePrizeTrackData->prizeTrackNodes = {MakeShared<PrizeTrackNode>()};
  const auto lantern = MakeShared<SinglePrizeTrackData>();
  lantern->name = "LanternTrack";
  const auto kite = MakeShared<SinglePrizeTrackData>();
  kite->name = "KiteTrack";
  // The same override runs on both tracks, and only the name decides which of them takes the nodes
  // and the repeat rule.
  for (const auto& track : {lantern, kite}) change.PerformOverrides(track);
  EXPECT_TRUE(lantern->repeatLastPrizeNode);
  EXPECT_EQ(lantern->prizeTrackNodes.size(), 1u);
  EXPECT_FALSE(kite->repeatLastPrizeNode);
  EXPECT_TRUE(kite->prizeTrackNodes.empty());

  RepeatablePrizeTrackDataTestOverride repeat;
  repeat.prizeTrackNameToReplace = "LanternTrack";
  repeat.replacementRepeatableTrackData = MakeShared<RepeatableTrackData>();
  repeat.replacementRepeatableTrackData->numberOfIterations = 4;
  const auto other = MakeShared<RepeatableTrackData>();
  other->name = "KiteTrack";
  repeat.PerformOverrides(other);
  // The name does not fit, so the count keeps its initial 0 and does not become 4.
  EXPECT_EQ(other->numberOfIterations, 0);
  // Here the name fits but the kind does not: a plain single track has no number of iterations to
  // replace.
  EXPECT_FALSE(repeat.DoesOverrideData(lantern));
}

TEST(PrizeTrackOverrideTest, PremiumDecorationPrizesAreTurnedOffDownToNestedBundles) {
  const auto direct = MakeShared<PremiumDecoRewardData>();
  const auto nested = MakeShared<PremiumDecoRewardData>();
  const auto coins = MakeShared<CoinRewardData>();
  const auto bundle = MakeShared<MultiPrizeRewardData>();
  // Puts one decoration a level deeper, beside a coin reward that must not be touched.
  bundle->prizeRewardDatas = {coins, nested};
  const auto single = MakeShared<RepeatableTrackData>();  // A derived kind of track.
  for (const auto& reward : std::vector<Shared<RewardData>>{direct, bundle}) {
    single->prizeTrackNodes.push_back(MakeShared<PrizeTrackNode>());
    single->prizeTrackNodes.back()->rewardToGrant = reward;
  }
  // A track may contain an empty node, and the walk over the nodes has to step over it.
  single->prizeTrackNodes.push_back(nullptr);
  const auto multi = MakeShared<MultiTrackData>();
  multi->prizeTrackDatas = {single};

  PremiumDecoABTestOverrideData change;
  // Permission to give decorations still counts as an override of the track, but it disables
  // nothing.
  change._allowPremiumDecoRewards = true;
  ASSERT_TRUE(change.DoesOverrideData(multi));
  ASSERT_TRUE(change.DoesOverrideData(single));
  change.PerformOverrides(multi);
  EXPECT_FALSE(direct->disabled || nested->disabled);

  change._allowPremiumDecoRewards = false;
  // The walk leads from the multi track to its single track, on to each node's reward, and into
  // the bundle.
  change.PerformOverrides(multi);
  EXPECT_TRUE(direct->disabled);
  EXPECT_TRUE(nested->disabled);
  // Only the decoration inside the bundle is turned off. Its neighbour, and so the rest of the
  // bundle, can still be granted.
  EXPECT_FALSE(coins->disabled);
}

TEST(EventOverrideTest, TheProgressionKindLeavesDerivedEvents) {
  ProgressionEventPlayerEngagementOverrideData change;
  change._usePlayerEngagementStratification = true;
  EXPECT_TRUE(change.DoesOverrideData(MakeShared<EventDataMatch3Progression>()));
  // The override asks for the progression kind itself, so even the sweepstakes form of a
  // progression event is refused.
  EXPECT_FALSE(change.DoesOverrideData(MakeShared<EventDataMatch3ProgressionSweepstakes>()));
  EXPECT_FALSE(change.DoesOverrideData(MakeShared<EventDataMatch3CollectibleSpawner>()));
  EXPECT_FALSE(change.DoesOverrideData(MakeShared<EventDataMatch3Race>()));
}

TEST(EventOverrideTest, SpawnerEventsKeepThePremiumFormOfTheirTrack) {
  CollectibleSpawnerEventConfigOverrideData change;
  // Given without a suffix: the override adds "_withPD" itself when the event's present track name
  // ends in it.
  change._prizeTrackDataAssetName = "SpawnerTrackB";
  const auto event = MakeShared<EventDataMatch3CollectibleSpawner>();
  for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
           {"SpawnerTrackA", "SpawnerTrackB"},
           {"SpawnerTrackA_withPD", "SpawnerTrackB_withPD"},
           {"Track_withPD_BoyfriendMaterial", "Track_withPD_BoyfriendMaterial"}}) {
    // The event is reused, so its name is set afresh for each case. In the third, "_withPD" stands
    // in the middle and not at the end, and the name is left entirely as it was.
    event->prizeTrackDataAssetName = before;
    change.PerformOverrides(event);
    EXPECT_EQ(event->prizeTrackDataAssetName, after);
  }
}

TEST(EventOverrideTest, RaceOpponentsTakeTheirValuesByPositionAndShortListsAreSkipped) {
  const auto fox = MakeShared<RaceOpponentData>();
  const auto owl = MakeShared<RaceOpponentData>();
  const auto race = MakeShared<EventDataMatch3Race>();
  race->raceOpponents = {fox, owl};
  RaceEventABTestOverrideData change;
  change._rubberBandModifications = {RubberBandRange{.rubberBandModifier = 0.5f}};
  // The first opponent gets 10 and 1, the second 20 and 2. Each list needs a value for both, while
  // the rubber band ranges belong to the race as a whole.
  change._startingAmounts = {10, 20};
  change._stampsPerUpdate = {1, 2};
  change.PerformOverrides(race);
  EXPECT_EQ(race->rubberBandModifications.size(), 1u);
  EXPECT_EQ(fox->difficulty.startingAmount, 10);
  EXPECT_EQ(owl->difficulty.stampsPerUpdate, 2);

  // One value for two opponents: the list is skipped as a whole, so the fox keeps 10 and does not
  // get 99.
  change._startingAmounts = {99};
  change.PerformOverrides(race);
  EXPECT_EQ(fox->difficulty.startingAmount, 10);
}

TEST(AdsOverrideTest, APlacementTakesTheRangesOfItsPlatform) {
  const auto android = MakeShared<PlatformAdsConfig>();
  // Two entries make the ranges recognisable by their number, as the targets start with none.
  android->levelRangeAdsConfigs.resize(2);
  PlatformAdsConfigOverrideData change;
  change._adPlacement = AdPlacement::OutOfMoves;
  change._androidConfig = android;
  // Keeps its default platform, for which the override uses the Android configuration.
  const auto outOfMoves = MakeShared<PlatformAdsConfig>();
  outOfMoves->adPlacement = AdPlacement::OutOfMoves;
  // The platform would fit, but the placement does not, so this one gets no ranges.
  const auto outOfLives = MakeShared<PlatformAdsConfig>();
  outOfLives->adPlacement = AdPlacement::OutOfLives;
  const auto apple = MakeShared<PlatformAdsConfig>();
  apple->adPlacement = AdPlacement::OutOfMoves;
  apple->platform = "IPhonePlayer";  // No configuration for it: left.
  for (const auto& config : {outOfMoves, outOfLives, apple}) change.PerformOverrides(config);
  EXPECT_EQ(outOfMoves->levelRangeAdsConfigs.size(), 2u);
  EXPECT_TRUE(outOfLives->levelRangeAdsConfigs.empty());
  EXPECT_TRUE(apple->levelRangeAdsConfigs.empty());
}

}  // namespace
}  // namespace quillmoor
