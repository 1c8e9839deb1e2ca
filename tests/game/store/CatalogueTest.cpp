/*
 * Checks how products, receipts, bundles and store failures are read, and how a piggy bank tier
 * works out its stage, coins, dates and place on its track. Products combine a configured record
 * with the platform's own, and the tests supply one or both to show which of them each getter
 * uses. The piggy bank tests share one controller, whose saved state they read and write directly.
 */
#include <gtest/gtest.h>

#include "game/backend/api/PlayFabModels.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/save/record/StoreSlot.h"
#include "game/store/catalogue/Product.h"
#include "game/store/catalogue/StoreFailure.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "sdk/purchase/models/StorekitModels.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using sdk::storekit::StorekitFailureReason;

using CatalogueTest = EngineTest;

// Builds a product that has both records. The configured $9.99 differs from the platform prices
// used by the tests, so a getter that reads the wrong record is noticed.
Shared<Product> PricedAt(double price, bool freeTrial = false) {
  const auto sku = MakeShared<SKUConfig>();
  sku->skuPricePoint = "$9.99";
  sku->skuPricePointUSD = 999;
  const auto config = MakeShared<ProductConfig>();
  config->skuConfig = sku;
  const auto kit =
      std::make_shared<sdk::storekit::StorekitProduct>("com.orvane.quillmoor.coinpack3");
  kit->Price = fmt::format("${:.2f}", price);
  kit->PriceDouble = price;
  kit->PriceValue = fmt::format("{:.2f}", price);
  kit->IsFreeTrial = freeTrial;
  return MakeShared<Product>(config, kit);
}

TEST_F(CatalogueTest, PricesAreCountedInHundredthsAndThousandthsToTheNearest) {
  // Prices such as 0.29 have no exact binary form: times 100 it gives slightly less than 29, and
  // cutting off the fraction would yield 28. The result has to be rounded instead.
  const std::tuple<double, int, int> cases[] = {
      {4.99, 499, 4990}, {19.99, 1999, 19990}, {0.29, 29, 290}, {2.01, 201, 2010}, {0, 0, 0}};
  for (const auto& [price, hundredths, thousandths] : cases) {
    const auto product = PricedAt(price);
    EXPECT_EQ(product->GetPriceInCentesimalUnits(), hundredths) << price;
    EXPECT_EQ(product->GetPriceInThousandUnits(), thousandths) << price;
  }
  // A free trial counts as 0, whatever price the platform states.
  EXPECT_EQ(PricedAt(4.99, true)->GetPriceInCentesimalUnits(), 0) << "a free trial";
}

TEST_F(CatalogueTest, AProductWithoutThePlatformsRecordShowsItsConfiguredPriceAndNothingElse) {
  // Borrows just the configuration of a priced product, so there is no platform record behind this
  // one.
  const auto product = MakeShared<Product>(PricedAt(1)->GetProductConfig());
  // The configured text stands in for the regional price. Numeric price, currency and country have
  // no such fallback and come back as 0 or empty.
  EXPECT_EQ(product->GetPriceOfProductInRegion(), "$9.99");
  EXPECT_EQ(product->GetPriceDouble(), 0);
  EXPECT_EQ(product->GetPriceInCentesimalUnits(), 0);
  EXPECT_EQ(product->GetStoreTransactionCurrencyType(), "");
  EXPECT_EQ(product->GetCountryCode(), "");
  EXPECT_FALSE(product->GetProductReceipt());
  // The dollar price comes from the configuration and is therefore there without the platform.
  EXPECT_EQ(product->GetPriceInUSDCentesimalUnits(), 999);
}

TEST_F(CatalogueTest, AReceiptIsReadLiveAndOnlyAnAndroidOneIsSigned) {
  const auto product = PricedAt(1.99);
  EXPECT_FALSE(product->GetProductReceipt());
  auto receipt = std::make_shared<sdk::storekit::StorekitReceipt>();
  receipt->receipt = "{}";
  receipt->orderId = "GPA.1";
  auto android = std::make_shared<sdk::storekit::AndroidStorekitReceipt>();
  android->signature = "c2ln";
  receipt->ReceiptObject = android;
  // The receipt is attached after the product was made, and the product still finds it, because it
  // asks the platform's record on each call.
  product->GetStoreKitProduct()->SetReceipt(receipt);
  ASSERT_TRUE(product->GetProductReceipt());
  EXPECT_EQ(product->GetProductReceipt()->GetStoreTransactionOrderId(), "GPA.1");
  EXPECT_EQ(product->GetProductReceipt()->GetStoreTransactionSignature(), "c2ln");
  // Replacing the inner object in place changes the answer at once. Apple's receipt has no
  // signature to give, so the text is empty.
  receipt->ReceiptObject = std::make_shared<sdk::storekit::AppleStorekitReceipt>();
  EXPECT_EQ(product->GetProductReceipt()->GetStoreTransactionSignature(), "");
}

TEST_F(CatalogueTest, ABundleGivesItsFirstCoinsAndTheManifestListsEachSkuOnce) {
  const auto bundle = MakeShared<MultiPrizeRewardData>();
  const auto first = MakeShared<CoinRewardData>(), second = MakeShared<CoinRewardData>();
  // A star reward leads the list and a second coin reward follows, so the search has to skip other
  // kinds and stop at the first match.
  bundle->prizeRewardDatas = {MakeShared<StarRewardData>(), first, second};
  const auto config = MakeShared<ProductConfig>();
  config->rewardToGrantAfterPurchase = bundle;
  EXPECT_EQ(MakeShared<Product>(config)->GetCoinRewardDataIncludedInBundle(), first);

  ProductManifest manifest;
  for (const char* id : {"a", "b"}) {
    manifest._skuConfigs.push_back(MakeShared<SKUConfig>());
    manifest._skuConfigs.back()->externalStoreIDGoogle = id;
  }
  const auto& list = manifest.GetProductList();
  // Both calls return the same object, so the list is kept by the manifest and handed out by
  // reference.
  EXPECT_EQ(&list, &manifest.GetProductList());
  ASSERT_EQ(list.size(), 2u);
  // The store id set above comes back as the key of the entry.
  EXPECT_EQ(list.begin()->first, "a");
  EXPECT_EQ(list.begin()->second, 0);
}

TEST_F(CatalogueTest, FailuresKeepThePlatformsFirstReasonsAndTheBackendsNamedOnes) {
  // Two of the platform's reasons have a counterpart and keep it; the other three listed here all
  // turn into Unknown, including the pending payment.
  const std::pair<StorekitFailureReason, StoreFailureReason> kit[] = {
      {StorekitFailureReason::LoginError, StoreFailureReason::LoginError},
      {StorekitFailureReason::UserCancelled, StoreFailureReason::UserCancelled},
      {StorekitFailureReason::AlreadyAcknowledged, StoreFailureReason::Unknown},
      {StorekitFailureReason::PaymentPending, StoreFailureReason::Unknown},
      {StorekitFailureReason::NotInitialized, StoreFailureReason::Unknown}};
  for (const auto& [given, expected] : kit)
    EXPECT_EQ(StoreFailure(sdk::storekit::StorekitFailure("m", given)).Reason, expected);
  // These two backend codes are given as numbers and get reasons of their own, while another
  // backend error falls back to Unknown.
  EXPECT_EQ(StoreFailure(PlayFabErrorCode(1022), "used").Reason,
            StoreFailureReason::ReceiptAlreadyUsed);
  EXPECT_EQ(StoreFailure(PlayFabErrorCode(1021), "bad").Reason, StoreFailureReason::InvalidReceipt);
  EXPECT_EQ(StoreFailure(PlayFabErrorCode::NotAuthenticated, "").Reason,
            StoreFailureReason::Unknown);

  const StoreFailure network("IAP Store no Internet", StoreFailureReason::NetworkError);
  EXPECT_EQ(network.ToString(), "Message:IAP Store no Internet\nReason:NetworkError\n");
  EXPECT_EQ(network.GetConfirmationScreenHeaderKey(), "store_network_unavailable");
  // The key is known, but turning it into text needs the localization service, and without one the
  // result is empty instead of an error.
  EXPECT_EQ(network.GetConfirmationScreenHeader(), "") << "no localization service";
  // Header and description are chosen separately: two reasons share the header "oops" and differ
  // in the description, while an invalid receipt has its own header over the generic description.
  const std::tuple<StoreFailureReason, const char*, const char*> texts[] = {
      {StoreFailureReason::ExistingPurchasePending, "oops", "store_purchase_pending"},
      {StoreFailureReason::LoginError, "oops", "store_login_failed"},
      {StoreFailureReason::InvalidReceipt, "store_purchase_cancelled", "store_generic_failure"}};
  for (const auto& [reason, header, description] : texts) {
    const StoreFailure failure("", reason);
    EXPECT_EQ(failure.GetConfirmationScreenHeaderKey(), header);
    EXPECT_EQ(failure.GetConfirmationScreenDescriptionKey(), description);
  }
}

// Sets up a tier with a bank of three stages, a lifespan of two hours and a cooldown of one day.
// The controller works on the same state object that the tests hold, so they can set dates and
// read the track index without going through it.
class PiggyBankTierTest : public EngineTest {
 protected:
  PiggyBankTierTest() {
    // Each number is the amount of coins from which its stage applies.
    for (const auto [coins, stage] : {std::pair{0, PiggyBankCompletionStage::NotEnough},
                                      {100, PiggyBankCompletionStage::Enough},
                                      {300, PiggyBankCompletionStage::Full}}) {
      const auto config = MakeShared<PiggyBankStageConfig>();
      config->piggyBankCompletionStage = stage;
      bank->piggyBankStageConfigs.push_back({coins, config});
    }
    bank->OverrideLifespanString("02:00:00");
    // The same bank stands three times because the tests of the track need its length, not
    // different banks.
    tier->piggyBankConfigsTrack = {bank, bank, bank};
    tier->OverrideCooldownPeriod("1.00:00:00");
    controller->SetPiggyBankPayerTierConfig(tier);
  }

  const Shared<PiggyBankConfig> bank = MakeShared<PiggyBankConfig>();
  const Shared<PiggyBankPayerTierConfig> tier = MakeShared<PiggyBankPayerTierConfig>();
  // Has to stay above the controller, which receives it while the members are being initialised.
  const Shared<PiggyBankMemoryCardRecord> state = MakeShared<PiggyBankMemoryCardRecord>();
  const Shared<PiggyBankPayerTierController> controller =
      MakeShared<PiggyBankPayerTierController>(state);
};

TEST_F(PiggyBankTierTest, StagesCapacityAndRequirementsComeFromTheActiveBank) {
  const auto stageAt = [&](int coins) {
    return controller->GetPiggyBankStageConfigFor(coins)->stageConfig->piggyBankCompletionStage;
  };
  // A stage starts exactly at its threshold: 99 is still below Enough, and 299 still below Full.
  EXPECT_EQ(stageAt(99), PiggyBankCompletionStage::NotEnough);
  EXPECT_EQ(stageAt(100), PiggyBankCompletionStage::Enough);
  EXPECT_EQ(stageAt(299), PiggyBankCompletionStage::Enough);
  EXPECT_EQ(stageAt(300), PiggyBankCompletionStage::Full);
  // Compares the returned entries themselves, so the controller must hand out the same one for
  // every amount within a stage, not a fresh copy.
  EXPECT_EQ(controller->GetPiggyBankStageConfigFor(120),
            controller->GetPiggyBankStageConfigFor(250))
      << "one entry for one stage";
  // The capacity is the threshold of the full stage.
  EXPECT_EQ(controller->GetMaximumPossibleCoins(), 300);
  EXPECT_EQ(controller->GetCoinsRequiredFor(PiggyBankCompletionStage::Enough), 100);
}

TEST_F(PiggyBankTierTest, ALevelsShareRoundsHalvesToEven) {
  // A half goes to the even neighbour: 0.5 * 5 = 2.5 becomes 2 and 1.5 * 3 = 4.5 becomes 4, but
  // 0.5 * 3 = 1.5 becomes 2 and 7.5 becomes 8. Rounding halves up would fail the second and fourth
  // cases.
  const std::tuple<float, int, int> cases[] = {{0.5f, 3, 2}, {0.5f, 5, 2}, {1.5f, 5, 8},
                                               {1.5f, 3, 4}, {1, 40, 40},  {0.5f, 15, 8}};
  for (const auto& [multiplier, coins, share] : cases) {
    tier->coinMultiplier = multiplier;
    EXPECT_EQ(controller->CalculateCoins(coins), share) << multiplier << " x " << coins;
  }
}

TEST_F(PiggyBankTierTest, DatesTellCooldownRunningAndEndedApart) {
  const DateTime start(2027, 3, 1, 10, 0, 0, DateTimeKind::Utc);
  state->SetStartDate(start);
  // A start date in the future means cooldown. The start itself already counts as running, and the
  // moment two hours later already as expired.
  EXPECT_EQ(controller->GetPiggyBankPayerTierState(start - TimeSpan::FromMinutes(1)),
            PiggyBankPayerTierState::OnCooldown);
  EXPECT_EQ(controller->GetPiggyBankPayerTierState(start), PiggyBankPayerTierState::InProgress);
  EXPECT_EQ(controller->GetPiggyBankPayerTierState(start + TimeSpan::FromHours(2)),
            PiggyBankPayerTierState::Expired);
  EXPECT_EQ(controller->GetCooldownTimeSpan(), TimeSpan::FromDays(1));
}

TEST_F(PiggyBankTierTest, TheTrackMovesOnToItsLastBankAndAShorterTrackReadsItsLast) {
  // The index starts at 0 and stops at 2, the last of three banks, so a further advance changes
  // nothing.
  for (const int expected : {1, 2, 2}) {
    controller->AdvancePiggyBankTrack(1);
    EXPECT_EQ(state->activeConfigIndex, expected);
  }
  const auto other = MakeShared<PiggyBankConfig>();
  const auto shorter = MakeShared<PiggyBankPayerTierConfig>();
  shorter->piggyBankConfigsTrack = {other};
  // The saved index is still 2 although this track has one bank. Reading falls back to the last
  // bank instead of running past the end, and the reset then puts the index at 0.
  controller->SetPiggyBankPayerTierConfig(shorter);
  EXPECT_EQ(controller->GetActivePiggyBankConfig(), other);
  controller->ResetPiggyBankTrack();
  EXPECT_EQ(state->activeConfigIndex, 0);
}

}  // namespace
}  // namespace quillmoor
