/*
 * Tests the records and lookups behind advertising without a real ad network. Loss and level
 * ranges are queried at their edges, a counting wrapper stands in for ad units so that the
 * registry can be checked, and the game's ad kinds are mapped to those of the SDK. The tests are
 * independent of one another and share nothing beyond the engine fixture.
 */
#include "game/save/record/StoreSlot.h"
#include "game/services/ads/AdsConfig.h"
#include "game/services/ads/AdsMediation.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using AdsRecordsTest = EngineTest;

TEST_F(AdsRecordsTest, TheFirstMatchingRangeDecidesForLossesAndLevels) {
  const std::vector<AdsRoundLossRange> losses = {{0, 2, 0.25f}, {2, 5, 0.5f}, {5, 9, 1.0f}};
  // Both ends of a loss range belong to it, and where two ranges meet the earlier one in the list
  // wins: 2 losses give 0.25 and 5 give 0.5. Counts outside all ranges, such as 10 or -1, give 0.
  const std::vector<std::pair<int, float>> cases = {{0, 0.25f}, {2, 0.25f}, {3, 0.5f}, {5, 0.5f},
                                                    {9, 1.0f},  {10, 0.f},  {-1, 0.f}};
  for (const auto& [count, chance] : cases) {
    EXPECT_FLOAT_EQ(AdsRoundLossRange::GetPercentageForNumberOfLosses(count, losses), chance)
        << count;
  }

  const auto early = MakeShared<AdsConfig>();
  const auto late = MakeShared<AdsConfig>();
  PlatformAdsConfig platform;
  // Unlike the loss ranges, these leave out their end: level 10 already belongs to the second
  // range, and level 50 to none, which yields null.
  platform.levelRangeAdsConfigs = {{1, 10, early}, {10, 50, late}};
  EXPECT_EQ(platform.GetAdsConfigByPlayerLevel(1), early);
  EXPECT_EQ(platform.GetAdsConfigByPlayerLevel(10), late) << "a range's end is the next one's";
  EXPECT_EQ(platform.GetAdsConfigByPlayerLevel(50), nullptr);

  early->roundLossRangesPayer = {{0, 0, 1.f}};
  // Addresses are compared, so the lookup has to return the record's own list and not a copy. Any
  // payer status tested here other than Payer falls to the list for non-payers.
  EXPECT_EQ(&early->GetAdsRoundLossRangesByPayerType(PayerStatus::Payer),
            &early->roundLossRangesPayer);
  EXPECT_EQ(&early->GetAdsRoundLossRangesByPayerType(PayerStatus::All),
            &early->roundLossRangesNonPayer);
  EXPECT_TRUE(early->ConstraintsSatisfied()) << "no list holds";
}

/// Counts what the registry asks of it.
class CountingWrapper final : public IAdWrapper {
 public:
  std::string AdUnitID() const override { return _id; }
  void SetAdUnitID(std::string id) override { _id = std::move(id); }
  AdPlacement Placement() const override { return _placement; }
  // The type is qualified because inside the class the plain name means this method.
  quillmoor::AdType AdType() const override { return quillmoor::AdType::Rewarded; }
  // One call of LoadAd is enough to count as loaded, and nothing turns it back.
  AdState State() const override { return loads > 0 ? AdState::Loaded : AdState::NotLoaded; }
  bool IsLoaded() const override { return loads > 0; }
  void Setup(AdPlacement placement, std::string id, bool load) override {
    _placement = placement;
    _id = std::move(id);
    if (load) LoadAd();
  }
  void LoadAd() override { ++loads; }
  void ShowAd() override { ++shows; }
  void Dispose() override {}
  void SubscribeListener(std::shared_ptr<IAdListener>) override {}
  void UnsubscribeListener(std::shared_ptr<IAdListener>) override {}

  int loads = 0;
  int shows = 0;

 private:
  AdPlacement _placement = AdPlacement::Other;
  std::string _id;
};

TEST_F(AdsRecordsTest, TheWrapperRegistryKeepsOneUnitAPlacement) {
  ExpectError("There are multiple requests to register the add with placement OutOfMoves");
  ExpectError("The ad doesn't exist");
  ExpectError("The Interstitial ad is not possible to show");
  // Two units ask for OutOfMoves. The first keeps the placement and the second is reported as an
  // error, so the id below is "moves" and not "again".
  AdsMediationFactory<CountingWrapper> factory({{AdPlacement::OutOfMoves, "moves", "moves-i"},
                                                {AdPlacement::OutOfMoves, "again", "again-i"},
                                                {AdPlacement::OutOfLives, "lives", "lives-i"}});
  EXPECT_EQ(factory.GetAdUnitID(AdPlacement::OutOfMoves), "moves");
  EXPECT_EQ(factory.GetAdUnitID(AdPlacement::Interstitial), "");
  EXPECT_TRUE(factory.IsAdLoaded(AdPlacement::OutOfLives)) << "set up to load at once";
  EXPECT_FALSE(factory.IsAdLoaded(AdPlacement::Interstitial));
  // Nothing is registered for Interstitial. Loading or showing it is logged as an error and does
  // not throw.
  factory.LoadAd(AdPlacement::Interstitial);
  factory.ShowAd(AdPlacement::Interstitial);
  factory.ShowAd(AdPlacement::OutOfMoves);
  factory.ReloadAllAds();
}

TEST_F(AdsRecordsTest, TheGameKindsMapToTheSdkKinds) {
  EXPECT_EQ(ToSdkAdType(AdType::Rewarded), sdk::ads::AdType::RewardedVideo);
  EXPECT_EQ(ToSdkAdType(AdType::Interstitial), sdk::ads::AdType::Interstitial);
  EXPECT_EQ(ToSdkAdType(AdType::Banner), sdk::ads::AdType::Banner);
  // A value outside the three kinds throws, so a kind added to the game without a mapping does not
  // silently become another.
  EXPECT_THROW(ToSdkAdType(static_cast<AdType>(7)), std::invalid_argument);

  DummyAdsMediatorBridge dummy;
  bool ready = false;
  dummy.InitMediator([&] { ready = true; });
  // The flag is read right after the call, so the dummy has to run its callback before
  // InitMediator returns.
  EXPECT_TRUE(ready && dummy.IsInitialized());
  // The dummy reports an ad as loaded although none was requested.
  EXPECT_TRUE(dummy.IsAdLoaded(AdPlacement::OutOfMoves, AdType::Rewarded));
  EXPECT_EQ(dummy.AdProvider(), "DummyMediator");
}

}  // namespace
}  // namespace quillmoor
