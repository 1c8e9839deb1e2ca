/*
 * Set-up comes in two parts, Init and FinishAgeDependentInit, and initialized() answers true only
 * when the flags of both are set. Callers ask one of the should-show methods, then request the ad
 * with a callback, for which the class has one pending member per kind of ad. The progress of an
 * ad comes back through the IAdListener overrides, each carrying the placement and type it
 * concerns. Counters for the session, the day and the placement sit beside that state in the same
 * object, so the whole game has to share one instance.
 */
#pragma once

#include "game/services/Ads.h"
#include "game/services/ads/AdsMediation.h"

namespace quillmoor {

// The members and parameters hold these types only through Shared, so names are enough here; a
// source file that uses the objects themselves has to include their headers, as the start-up
// action does.
class AppTrackingTransparencyService;
class EventService;
class GameConfigService;
class GlobalAdsConfig;

/// Decides when advertisements are offered and shown: rewarded ads on the pre-level popup, the
/// out-of-lives popup and after a lost level, and an interstitial when a level ends. It counts
/// them per run, per day and per placement, grants what a watched ad pays, and reports each step.
class AdsService : public Object, public Ads, public IAdListener {
 public:
  static constexpr char kSeenTodayKey[] = "ads.numAdsSeenToday";
  static constexpr char kLastDayKey[] = "ads.lastDaySeenAds";
  static constexpr char kCapReachedKey[] = "ads.lastDateCapReached";

  /// Loads the configuration and prepares the placements; returns at once.
  void Init(Shared<MemoryCard> memoryCard, Shared<RewardService> rewardService,
            Shared<TimeService> timeService, Shared<ZuraService> analytics,
            Shared<GameConfigService> gameConfig, Shared<EventService> eventService,
            Shared<AppTrackingTransparencyService> tracking);
  // Pausing and resuming change nothing in this service: the override is empty, so counters and
  // waiting callbacks stay as they were.
  void OnApplicationPause(bool /*paused*/) override {}
  // Takes the tracking answer once the player's age is known. The age-gate hook calls
  // CreateAdsService first, so Init has already been called by then, though the loading it began
  // may still be running.
  void FinishAgeDependentInit(bool trackingEnabled) override;
  // One finished part is not enough: with either flag still false the answer is false.
  bool initialized() const { return _basicInitComplete && _ageDependentInitComplete; }

  Shared<AdsConfig> extraMovesPlatformAdsConfig() const;
  Shared<AdsConfig> preLevelPlatformAdsConfig() const;
  Shared<AdsConfig> outOfLivesPlatformAdsConfig() const;
  Shared<AdsConfig> endOfLevelInterstitialConfig() const;
  bool shouldShowPreLevelAd() const override;
  bool shouldShowOutOfLivesAd() const override;
  bool shouldShowExtraMovesAd() const override;
  bool shouldShowEndOfLevelInterstitial() const;
  bool shouldShowInterstitialBanner() const;
  int numExtraMovesRewarded() const override;
  Shared<Sprite> preLevelAdsRewardSprite() const override;
  // Forwards to AdProvider, so callers holding the Ads interface and callers holding this class
  // get the same name.
  std::string providerName() const override { return AdProvider(); }
  std::string AdProvider() const;
  Shared<AdsConfig> GetAdsConfigByPlacement(AdPlacement placement) const;

  // The outcome arrives through onFinished, as a success flag and a reward, because the method
  // itself returns nothing.
  void ShowAd(AdPlacement placement, Action<bool, Shared<RewardData>> onFinished) override;
  Task<> GrantReward(AdPlacement placement, Shared<RewardData> reward) override;
  bool ShowEndOfLevelInterstitial(Action<> onClosed) override;
  Task<> TryResetEndOfLevelInterstitialConfig();
  Task<> TryRestoreEndOfLevelInterstitialConfig();
  void TrackAdOpportunityResultForTrigger(
      sdk::ads::AdType type, AdOpportunityResult result,
      const std::vector<AdOpportunityResult>& possible) override;
  void ReloadAllAds();
  void ShowAdsCheat(AdPlacement placement);
  void Dispose();

  void OnAdLoaded(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdFailedToLoad(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdShowed(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdFailedToShow(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdClosed(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdClicked(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdUserRewarded(AdPlacement placement, AdType type, const AdResult& result) override;

 private:
  Task<> StartUp();
  Task<Shared<PlatformAdsConfig>> LoadPlatformConfig(std::string address);
  void StartMediation();
  bool RewardedCheck(AdPlacement placement) const;
  /// Whether a rewarded ad of the configuration, when there is one, is on and may show now.
  bool RewardedReady(const Shared<AdsConfig>& config) const;
  bool InterstitialCheck(AdPlacement placement) const;
  bool MediatorReady(const char* report) const;
  bool EnvironmentReady() const;
  Shared<AdsConfig> ConfigOf(const Shared<PlatformAdsConfig>& platform, bool withConstraints) const;
  void CallRewarded(bool success);
  void CallInterstitial();
  void SendAdEvent(const std::string& name, AdType type, int order, AdPlacement placement,
                   std::optional<int> timeline = std::nullopt) const;
  // Indexing the map adds a zero entry for a placement not met before, so a first read gives 0
  // rather than failing; that insertion is also why the method cannot be const. The returned
  // reference lets a caller raise the count in place, and it stays valid when other placements are
  // added.
  int& SeenFor(AdPlacement placement) { return _adsSeenPerPlacement[placement]; }
  void CountAd(AdPlacement placement);

  Shared<MemoryCard> _memoryCard;
  Shared<RewardService> _rewardService;
  Shared<TimeService> _timeService;
  Shared<ZuraService> _analytics;
  Shared<GameConfigService> _gameConfig;
  Shared<EventService> _eventService;
  Shared<AppTrackingTransparencyService> _tracking;

  Shared<GlobalAdsConfig> _globalAdsConfig;
  Shared<PlatformAdsConfig> _extraMovesConfig, _preLevelConfig, _interstitialConfig,
      _outOfLivesConfig;
  Shared<AdsMediationServiceConfig> _mediationConfig;
  std::shared_ptr<IAdsMediator> _mediator;

  // Starts again at zero with each new service object, so creating a second service would lose the
  // session's count.
  int _adsSeenThisSession = 0;
  int _adsSeenToday = 0;
  std::map<AdPlacement, int> _adsSeenPerPlacement;
  DateTime _lastDateSeenAds;
  AdPlacement _currentAdPlacement = AdPlacement::Other;
  // Holds a single callback: assigning another replaces the one that was waiting.
  Action<bool, Shared<RewardData>> _pendingRewarded;
  Shared<RewardData> _pendingReward;
  Action<> _pendingInterstitial;
  bool _rewardedAd = false;
  bool _isMinimumCOPPAAge = false;
  // Both flags begin false, so a newly built service reports itself as not initialized.
  bool _basicInitComplete = false;
  bool _ageDependentInitComplete = false;
};

}  // namespace quillmoor
