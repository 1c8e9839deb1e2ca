/*
 * Decides when the player may be offered an ad, shows it through the mediator and hands the
 * outcome to the waiting caller. Init stores the services and starts loading; mediation begins at
 * the end of that load if the age is known, or later through FinishAgeDependentInit. The rewarded
 * and interstitial checks take the configuration for the player's level and weigh it against
 * counts kept in memory and mirrored in Preferences. Showing an ad stores one callback per kind,
 * and the listener methods at the end release it when the mediator reports back.
 */
#include "game/services/ads/AdsService.h"

#include "engine/assets/Assets.h"
#include "engine/system/Random.h"
#include "game/backend/consent/CCPAService.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/config/records/ConfigRecords.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/BoostRewards.h"
#include "game/events/EventService.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {
namespace {

using platform::Preferences;
namespace event = qv::analytics::event;

constexpr char kPrefix[] = "Android";
constexpr char kAdsFolder[] = "Assets/Data/Quillmoor/Ads/";
constexpr char kMediation[] = "Assets/Data/Quillmoor/AdsMediation/IronSourceMediationConfig.asset";
constexpr char kMediationCoppa[] =
    "Assets/Data/Quillmoor/AdsMediation/IronSourceMediationConfigCOPPA.asset";
constexpr char kInterstitialOff[] =
    "Assets/Data/Quillmoor/Ads/Interstitials/EndOfLevelInterstitialConfig_Off.asset";
constexpr char kInterstitialOn[] =
    "Assets/Data/Quillmoor/Ads/Interstitials/EndOfLevelInterstitialConfig_On.asset";

// Builds the asset path, for example
// "Assets/Data/Quillmoor/Ads/PreLevelAds/AndroidPreLevelAdsConfig.asset" from "PreLevelAds" and
// "PreLevelAdsConfig".
std::string PlatformAddress(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}/{}{}.asset", kAdsFolder, folder, kPrefix, name);
}

// Gives each placement its own saved value: the base key, a dot and the placement's name. Renaming
// a placement would therefore orphan its saved count.
std::string KeyOf(std::string_view base, AdPlacement placement) {
  return fmt::format("{}.{}", base, EnumName(placement));
}

std::string AdTypeText(AdType type) {
  switch (type) {
    case AdType::Rewarded:
      return "rewardedvideo";
    case AdType::Interstitial:
      return "interstitial";
    default:
      // Banners end up here too, as they have no text of their own.
      return "adTypeNotRecognized";
  }
}

}  // namespace

void AdsService::Init(Shared<MemoryCard> memoryCard, Shared<RewardService> rewardService,
                      Shared<TimeService> timeService, Shared<ZuraService> analytics,
                      Shared<GameConfigService> gameConfig, Shared<EventService> eventService,
                      Shared<AppTrackingTransparencyService> tracking) {
  _memoryCard = std::move(memoryCard);
  _rewardService = std::move(rewardService);
  _timeService = std::move(timeService);
  _analytics = std::move(analytics);
  _gameConfig = std::move(gameConfig);
  _eventService = std::move(eventService);
  _tracking = std::move(tracking);
  // Comes after every service is stored, because StartUp reads them. It is not awaited, so Init
  // can return while the configurations are still loading.
  StartUp();
}

Task<> AdsService::StartUp() {
  // Without a memory card this is false, and the COPPA mediation configuration is the one loaded.
  _isMinimumCOPPAAge = _memoryCard && _memoryCard->user->IsMinimumCOPPAAge();
  _mediationConfig = co_await Assets::Load<AdsMediationServiceConfig>(
      _isMinimumCOPPAAge ? kMediation : kMediationCoppa);
  _globalAdsConfig = co_await Assets::Load<GlobalAdsConfig>(GlobalAdsConfig::kAddress);
  _extraMovesConfig =
      co_await LoadPlatformConfig(PlatformAddress("ExtraMovesAds", "ExtraMovesAdsConfig"));
  _preLevelConfig =
      co_await LoadPlatformConfig(PlatformAddress("PreLevelAds", "PreLevelAdsConfig"));
  _interstitialConfig =
      co_await LoadPlatformConfig(PlatformAddress("Interstitials", "EndOfLevelInterstitialConfig"));
  _outOfLivesConfig =
      co_await LoadPlatformConfig(PlatformAddress("OutOfLivesAds", "OutOfLivesAdsConfig"));

  // Payers get the "off" interstitial configuration in place of an enabled one. Only the first
  // level range is examined and replaced.
  if (_memoryCard && _memoryCard->store->GetPayerStatus() == PayerStatus::Payer &&
      _interstitialConfig && !_interstitialConfig->levelRangeAdsConfigs.empty() &&
      _interstitialConfig->levelRangeAdsConfigs[0].adsConfig &&
      _interstitialConfig->levelRangeAdsConfigs[0].adsConfig->adPlacementEnabled) {
    co_await TryResetEndOfLevelInterstitialConfig();
  }
  std::vector<AdPlacement> placements;
  for (const auto& config :
       {_extraMovesConfig, _preLevelConfig, _interstitialConfig, _outOfLivesConfig}) {
    // A configuration that did not load is left out, so its placement takes no part in the daily
    // counts below.
    if (!config) continue;
    placements.push_back(config->adPlacement);
    _adsSeenPerPlacement.try_emplace(config->adPlacement, 0);
  }
  const DateTime now = _timeService ? _timeService->Now() : DateTime::Now();
  // With nothing saved the date is MinValue, which is never today and never holds back the first
  // interstitial.
  _lastDateSeenAds =
      TimeConstants::FromRoundTripString(Preferences::GetString(kLastDayKey), DateTime::MinValue());
  // The saved counts belong to the saved date: on the same day they are read back, on another day
  // they are set to zero in storage.
  if (_lastDateSeenAds.Date() == now.Date()) {
    _adsSeenToday = Preferences::GetInt(kSeenTodayKey, 0);
    for (AdPlacement placement : placements) {
      SeenFor(placement) = Preferences::GetInt(KeyOf(kSeenTodayKey, placement), 0);
    }
  } else {
    // Only the stored date moves to today; _lastDateSeenAds keeps the older time, which
    // InterstitialCheck uses for its cooldown.
    Preferences::SetString(kLastDayKey, TimeConstants::ToRoundTripString(now));
    Preferences::SetInt(kSeenTodayKey, 0);
    for (AdPlacement placement : placements)
      Preferences::SetInt(KeyOf(kSeenTodayKey, placement), 0);
  }
  // An age of -1 means that none is known yet, and mediation then waits for
  // FinishAgeDependentInit.
  if (_memoryCard && _memoryCard->user->GetAge() != -1 && !_mediator) {
    StartMediation();
    _ageDependentInitComplete = true;
  }
  // Set last, so FinishAgeDependentInit cannot start mediation before the configurations are in
  // place.
  _basicInitComplete = true;
}

Task<Shared<PlatformAdsConfig>> AdsService::LoadPlatformConfig(std::string address) {
  // Through the configuration loader, which applies the player's experiments.
  if (!_gameConfig) co_return co_await Assets::Load<PlatformAdsConfig>(address);
  co_return co_await _gameConfig->GetConfig<PlatformAdsConfig>(address, nullptr);
}

void AdsService::FinishAgeDependentInit(bool) {
  // Does nothing once a mediator exists, so repeated calls start only one. A call during loading
  // is dropped too; StartUp checks the age itself at its end.
  if (_mediator || !_basicInitComplete) return;
  StartMediation();
  _ageDependentInitComplete = true;
}

void AdsService::StartMediation() {
  // Without a mediation configuration there is no mediation, and no ad, this run.
  if (!_mediationConfig) return Log::Warning("Ads: no mediation configuration; ads are off");
  const auto bridge = std::make_shared<AdsSDKMediationBridge>(_mediationConfig);
  _mediator = bridge;
  const std::weak_ptr<AdsService> self = SharedFrom(this);
  // Holds the service weakly, so a slow network does not keep it alive, and subscribes it only
  // after the network has started. The callback holds the bridge itself until the bridge drops it
  // after running it.
  bridge->InitMediator([self, bridge] {
    if (const auto service = self.lock()) bridge->SubscribeListener(service);
  });
}

std::string AdsService::AdProvider() const { return _mediator ? _mediator->AdProvider() : ""; }

// Picks the configuration for the player's current level, or null when the platform configuration
// or the memory card is absent.
Shared<AdsConfig> AdsService::ConfigOf(const Shared<PlatformAdsConfig>& platform,
                                       bool withConstraints) const {
  if (!platform || !_memoryCard) return nullptr;
  const auto config = platform->GetAdsConfigByPlayerLevel(_memoryCard->GetCurrentLevelNumber());
  // With constraints asked for, a configuration that has no constraint list at all is refused,
  // while one with an empty list passes.
  if (withConstraints && (!config || !config->constraints || !config->ConstraintsSatisfied())) {
    return nullptr;
  }
  return config;
}

// Extra moves and pre-level offers ignore constraints; out of lives and the interstitial below
// require them.
Shared<AdsConfig> AdsService::extraMovesPlatformAdsConfig() const {
  return ConfigOf(_extraMovesConfig, false);
}
Shared<AdsConfig> AdsService::preLevelPlatformAdsConfig() const {
  return ConfigOf(_preLevelConfig, false);
}
Shared<AdsConfig> AdsService::outOfLivesPlatformAdsConfig() const {
  return ConfigOf(_outOfLivesConfig, true);
}
Shared<AdsConfig> AdsService::endOfLevelInterstitialConfig() const {
  return ConfigOf(_interstitialConfig, true);
}

// Looked up anew on each call, so a change of level or of the constraints takes effect at the next
// question.
Shared<AdsConfig> AdsService::GetAdsConfigByPlacement(AdPlacement placement) const {
  switch (placement) {
    case AdPlacement::PreGameBooster:
      return preLevelPlatformAdsConfig();
    case AdPlacement::OutOfLives:
      return outOfLivesPlatformAdsConfig();
    case AdPlacement::OutOfMoves:
      return extraMovesPlatformAdsConfig();
    case AdPlacement::Interstitial:
      return endOfLevelInterstitialConfig();
    default:
      Log::Error("No logic in place for placement {}", EnumName(placement));
      return nullptr;
  }
}

bool AdsService::RewardedReady(const Shared<AdsConfig>& config) const {
  // The enabled flag is tested first, so a placement that is switched off sends no AdResponse
  // event and rolls no chance.
  return config && config->adPlacementEnabled && RewardedCheck(config->adPlacement);
}

bool AdsService::shouldShowExtraMovesAd() const {
  return RewardedReady(extraMovesPlatformAdsConfig());
}
bool AdsService::shouldShowPreLevelAd() const { return RewardedReady(preLevelPlatformAdsConfig()); }
bool AdsService::shouldShowOutOfLivesAd() const {
  return RewardedReady(outOfLivesPlatformAdsConfig());
}
bool AdsService::shouldShowEndOfLevelInterstitial() const {
  const auto config = endOfLevelInterstitialConfig();
  // The enabled flag is tested inside InterstitialCheck, after the response event has been sent.
  return config && InterstitialCheck(config->adPlacement);
}

// Answers from configuration and age alone; it looks at neither loaded ads nor the counts already
// used up.
bool AdsService::shouldShowInterstitialBanner() const {
  const auto config = endOfLevelInterstitialConfig();
  // Until mediation has started, the age is read again each time.
  const bool olderThan12 =
      _mediator ? _isMinimumCOPPAAge : (_memoryCard && _memoryCard->user->IsMinimumCOPPAAge());
  return config && config->adPlacementEnabled && config->maxAdsPerPlacementPerDay > 0 &&
         olderThan12;
}

int AdsService::numExtraMovesRewarded() const {
  const auto config = extraMovesPlatformAdsConfig();
  // Zero when there is no configuration or it carries no reward.
  return config && config->adRewardData ? config->adRewardData->GetRewardCount() : 0;
}

Shared<Sprite> AdsService::preLevelAdsRewardSprite() const {
  const auto config = preLevelPlatformAdsConfig();
  const auto reward =
      config && config->adRewardData ? config->adRewardData.As<PreLevelAdsRewardData>() : nullptr;
  // Null unless the configuration carries a pre-level reward with a boost prize, whose normal
  // image is used.
  return reward && reward->inGameBoostConfigPrize ? reward->inGameBoostConfigPrize->normalBoostImage
                                                  : nullptr;
}

// True means that _mediator is set and started, which lets the checks use it directly afterwards.
// Otherwise the given text goes to the log reporter, if there is one.
bool AdsService::MediatorReady(const char* report) const {
  if (_mediator && _mediator->IsInitialized()) return true;
  if (const auto reporter = Service::Get<ILogReporter>())
    reporter->ReportNonFatalState("Ads", report);
  return false;
}

// Refuses ads while an end-of-content event is active, when offline or without the CCPA
// confirmation. True also means that _globalAdsConfig is loaded, which the cap checks rely on.
bool AdsService::EnvironmentReady() const {
  if (_eventService &&
      _eventService->GetActiveEventOfGivenType<EventInstanceMatch3EndOfContent>()) {
    return false;
  }
  return EnvironmentManager::hasInternetConnection() && CCPAService::GetConfirmationValue() &&
         _globalAdsConfig;
}

// Runs the gates for a rewarded offer, ending with a random roll. Two calls in a row can therefore
// differ, and each one that gets past the first two gates sends an AdResponse event.
bool AdsService::RewardedCheck(AdPlacement placement) const {
  if (!MediatorReady("AdsService.ShouldShowAd: MEDIATION NOT INITIALIZE")) return false;
  if (!EnvironmentReady()) return false;
  SendAdEvent("AdResponse", AdType::Rewarded, 3, placement);
  if (!_mediator->IsAdLoaded(placement, AdType::Rewarded)) return false;
  const auto config = GetAdsConfigByPlacement(placement);
  if (!config) return false;
  // Reaching a cap refuses: with a cap of 3, counts of 0, 1 and 2 pass and 3 does not.
  if (_adsSeenThisSession >= _globalAdsConfig->maxAdsPerSession ||
      _adsSeenToday >= _globalAdsConfig->maxAdsPerDay) {
    return false;
  }
  const auto seen = _adsSeenPerPlacement.find(placement);
  // A placement without an entry counts as not seen today.
  if ((seen == _adsSeenPerPlacement.end() ? 0 : seen->second) >= config->maxAdsPerPlacementPerDay) {
    return false;
  }
  // GrantReward saves the time at which the placement's cap was reached. With a recharge of 4
  // hours and a cap reached at 22:00, offers stay refused up to and including 02:00, even if the
  // daily count has been reset by then.
  if (config->adRecharge != 0) {
    const DateTime capped = TimeConstants::FromRoundTripString(
        Preferences::GetString(KeyOf(kCapReachedKey, placement)), DateTime::MinValue());
    if (capped != DateTime::MinValue() &&
        (_timeService->Now() - capped).TotalHours() <= config->adRecharge) {
      return false;
    }
  }
  const auto& ranges =
      config->GetAdsRoundLossRangesByPayerType(_memoryCard->store->GetPayerStatus());
  // Payers and other players have separate tables, and the number of retries picks the range; a
  // count outside every range gives 0.
  const float chance = AdsRoundLossRange::GetPercentageForNumberOfLosses(
      _memoryCard->dynamicDifficultySaveData->GetRetryAttempts(), ranges);
  // A chance of 0.25 accepts rolls up to 0.25. The test for more than 0 is needed because a roll
  // of exactly 0 would otherwise pass a chance of 0.
  return chance > 0 && Random::Services().Value() <= chance;
}

// Shares the session, day and placement caps with RewardedCheck, but uses a cooldown in place of
// the recharge and the chance by losses.
bool AdsService::InterstitialCheck(AdPlacement placement) const {
  if (!MediatorReady("AdsService.ShouldShowInterstitial: MEDIATION NOT INITIALIZE")) return false;
  if (!EnvironmentReady()) return false;
  SendAdEvent("AdResponse", AdType::Interstitial, 3, placement);
  if (!_mediator->IsAdLoaded(AdPlacement::Interstitial, AdType::Interstitial)) return false;
  const auto config = GetAdsConfigByPlacement(placement);
  if (!config || !config->adPlacementEnabled) return false;
  // With the last one at 12:00 and 5 minutes between ads, 12:05 is still refused; the time must be
  // later than that.
  if (_timeService->Now() <= _lastDateSeenAds.AddMinutes(config->minutesBetweenAds)) return false;
  if (_adsSeenThisSession >= _globalAdsConfig->maxAdsPerSession ||
      _adsSeenToday >= _globalAdsConfig->maxAdsPerDay) {
    return false;
  }
  const auto seen = _adsSeenPerPlacement.find(placement);
  return (seen == _adsSeenPerPlacement.end() ? 0 : seen->second) < config->maxAdsPerPlacementPerDay;
}

// Shows a rewarded ad and keeps the callback until the mediator reports an outcome. It does not
// repeat the caps or the chance, so the shouldShow question belongs before it.
void AdsService::ShowAd(AdPlacement placement, Action<bool, Shared<RewardData>> onFinished) {
  _currentAdPlacement = placement;
  const auto config = GetAdsConfigByPlacement(placement);
  if (!config || !_mediator) {
    // With no configuration or no mediator the caller is told of the failure at once, and a
    // request already waiting is left alone.
    if (onFinished) onFinished(false, nullptr);
    return;
  }
  // A new request replaces the one still waiting, which is told it failed.
  if (_pendingRewarded) CallRewarded(false);
  // Callback and reward are stored before the show, so that an outcome reported during the call
  // finds them.
  _pendingRewarded = std::move(onFinished);
  _pendingReward = config->adRewardData;
  _mediator->ShowAd(placement, AdType::Rewarded);
  // The SDK bridge reports a click to its listeners inside ShowAd, so a subscribed service sends
  // AdClick before this event.
  SendAdEvent("AdShow", AdType::Rewarded, 4, placement,
              static_cast<int>(event::AppAdTimeline::LoadStart));
}

// Ends the waiting rewarded request. With none waiting it only clears the state, so a close after
// a reward does not call anyone twice.
void AdsService::CallRewarded(bool success) {
  // All three members are emptied before the callback runs, so the callback can start a new ad
  // without its state being wiped afterwards.
  const auto callback = std::exchange(_pendingRewarded, nullptr);
  const auto reward = std::exchange(_pendingReward, nullptr);
  const bool paid = std::exchange(_rewardedAd, false);
  // The reward is passed on only if OnAdUserRewarded set the flag; otherwise the caller gets null.
  if (callback) callback(success, paid ? reward : nullptr);
}

void AdsService::CallInterstitial() {
  // Emptied before the call for the same reason as in CallRewarded: a callback may show another
  // ad, and a second event finds nothing to call.
  if (const auto callback = std::exchange(_pendingInterstitial, nullptr)) callback();
}

Task<> AdsService::GrantReward(AdPlacement placement, Shared<RewardData> reward) {
  // The ad is counted only after the reward has been consumed; ShowAd itself counts nothing.
  co_await _rewardService->ConsumeReward(reward, true);
  CountAd(placement);
  const auto config = GetAdsConfigByPlacement(placement);
  // Starts the recharge when this ad reaches the cap: with a cap of 3, the third one saves the
  // time that RewardedCheck reads.
  if (config && config->adRecharge != 0 && SeenFor(placement) >= config->maxAdsPerPlacementPerDay) {
    Preferences::SetString(KeyOf(kCapReachedKey, placement),
                           TimeConstants::ToRoundTripString(_timeService->Now()));
  }
}

// Raises the session count, which lives only in memory, and the day's total and per-placement
// counts, which are saved at once so that a restart on the same day keeps them.
void AdsService::CountAd(AdPlacement placement) {
  ++_adsSeenThisSession;
  Preferences::SetInt(kSeenTodayKey, ++_adsSeenToday);
  Preferences::SetInt(KeyOf(kSeenTodayKey, placement), ++SeenFor(placement));
}

// Returns whether a show was requested. If not, onClosed has already run by the time this returns,
// so the caller can continue from the callback in both cases.
bool AdsService::ShowEndOfLevelInterstitial(Action<> onClosed) {
  _currentAdPlacement = AdPlacement::Interstitial;
  if (!shouldShowEndOfLevelInterstitial()) {
    if (onClosed) onClosed();
    return false;
  }
  // Releases an earlier caller that is still waiting before its callback is replaced.
  CallInterstitial();
  _pendingInterstitial = std::move(onClosed);
  // An interstitial offers no choice: its opportunity is taken, and tracked before the show.
  TrackAdOpportunityResultForTrigger(sdk::ads::AdType::Interstitial, AdOpportunityResult::WatchAd,
                                     {AdOpportunityResult::WatchAd});
  _mediator->ShowAd(AdPlacement::Interstitial, AdType::Interstitial);
  // Counted when the show is requested, unlike a rewarded ad, which is counted in GrantReward.
  CountAd(AdPlacement::Interstitial);
  const std::string now = TimeConstants::ToRoundTripString(_timeService->Now());
  Preferences::SetString(kLastDayKey, now);
  // Read back from the saved text, so the cooldown in this run uses the same value as after a
  // restart.
  _lastDateSeenAds = TimeConstants::FromRoundTripString(now, DateTime::MinValue());
  SendAdEvent("AdImpression", AdType::Interstitial, 4, AdPlacement::Interstitial,
              static_cast<int>(event::AppAdTimeline::LoadStart));
  return true;
}

Task<> AdsService::TryResetEndOfLevelInterstitialConfig() {
  const auto off = co_await Assets::Load<AdsConfig>(kInterstitialOff);
  // If the asset did not load or there is no level range, the configuration stays as it is.
  if (off && _interstitialConfig && !_interstitialConfig->levelRangeAdsConfigs.empty()) {
    _interstitialConfig->levelRangeAdsConfigs[0].adsConfig = off;
  }
}

// The reverse of the reset: it puts the "on" configuration into the first level range, in memory
// only.
Task<> AdsService::TryRestoreEndOfLevelInterstitialConfig() {
  const auto on = co_await Assets::Load<AdsConfig>(kInterstitialOn);
  if (on && _interstitialConfig && !_interstitialConfig->levelRangeAdsConfigs.empty()) {
    _interstitialConfig->levelRangeAdsConfigs[0].adsConfig = on;
  }
}

void AdsService::TrackAdOpportunityResultForTrigger(
    sdk::ads::AdType type, AdOpportunityResult result,
    const std::vector<AdOpportunityResult>& possible) {
  if (!_mediator || !_mediator->IsInitialized()) return;
  std::vector<sdk::ads::AdOpportunityActionResult> options;
  for (AdOpportunityResult each : possible) {
    // Converts by number, so the game's and the SDK's results must keep the same values in the
    // same order.
    options.push_back(static_cast<sdk::ads::AdOpportunityActionResult>(each));
  }
  _mediator->TrackAdOpportunityResultForTrigger(
      type, static_cast<sdk::ads::AdOpportunityActionResult>(result), std::move(options));
}

// Does nothing until mediation has been started.
void AdsService::ReloadAllAds() {
  if (_mediator) _mediator->ReloadAllAds();
}

// Bypasses the caps, constraints and chance, and registers no callback and no count.
void AdsService::ShowAdsCheat(AdPlacement placement) {
  if (!_mediator) return;
  _mediator->ShowAd(
      placement, placement == AdPlacement::Interstitial ? AdType::Interstitial : AdType::Rewarded);
}

void AdsService::Dispose() {
  // Removes this service from the mediator's listeners, so later ad events no longer reach it.
  if (_mediator) _mediator->UnsubscribeListener(SharedFrom(this));
}

void AdsService::SendAdEvent(const std::string& name, AdType type, int order, AdPlacement placement,
                             std::optional<int> timeline) const {
  if (!_analytics) return;
  std::optional<event::AppAdTimeline> line;
  // The timeline travels as a plain number and becomes the analytics enum here; without one, an
  // empty value is sent.
  if (timeline) line = static_cast<event::AppAdTimeline>(*timeline);
  _analytics->SendAdEvent(name, AdTypeText(type), order, std::string(EnumName(placement)),
                          AdProvider(), line);
}

void AdsService::OnAdLoaded(AdPlacement placement, AdType type, const AdResult&) {
  // Uses the placement from the event, since a load can finish for a placement other than the one
  // being shown.
  SendAdEvent("AdAvailability", type, 1, placement);
}

void AdsService::OnAdFailedToLoad(AdPlacement placement, AdType type, const AdResult&) {
  Log::Info("Ads: no {} ad loaded for {}", EnumName(type), EnumName(placement));
}

void AdsService::OnAdShowed(AdPlacement, AdType type, const AdResult&) {
  // Show events name the placement stored when the game asked for the ad, not the one passed in.
  SendAdEvent("AdStart", type, 2, _currentAdPlacement);
}

void AdsService::OnAdFailedToShow(AdPlacement, AdType type, const AdResult&) {
  SendAdEvent("AdShowFailed", type, 5, _currentAdPlacement);
  // A failed show must release the waiting caller as well, because the bridge sends no close after
  // it.
  if (type == AdType::Interstitial) CallInterstitial();
  if (type == AdType::Rewarded) CallRewarded(false);
}

void AdsService::OnAdClosed(AdPlacement, AdType type, const AdResult&) {
  SendAdEvent("AdClose", type, 1, _currentAdPlacement);
  // Whoever is still waiting hears of the close: the game unmutes and the popups go on.
  if (type == AdType::Interstitial) CallInterstitial();
  // After a reward the callback is already gone, so this reaches only a player who closed the ad
  // without earning one.
  if (type == AdType::Rewarded) CallRewarded(false);
  ReloadAllAds();
}

void AdsService::OnAdClicked(AdPlacement, AdType type, const AdResult&) {
  SendAdEvent("AdClick", type, 1, _currentAdPlacement,
              static_cast<int>(event::AppAdTimeline::Clicked));
}

void AdsService::OnAdUserRewarded(AdPlacement, AdType type, const AdResult&) {
  // Must be set before CallRewarded, which reads the flag to decide whether to hand over the
  // reward and then clears it.
  _rewardedAd = true;
  SendAdEvent("AdRewarded", type, 4, _currentAdPlacement);
  if (type == AdType::Rewarded) CallRewarded(true);
  if (type == AdType::Interstitial) CallInterstitial();
}

}  // namespace quillmoor
