/*
 * Declares the ad service that a game talks to, and its implementation. Requests name a trigger
 * and an ad type and return futures, while set-up and failures are reported through callbacks. The
 * implementation gets its collaborators in one bundle, starts up through Init, and keeps flags
 * that stop each start-up step from running twice. Its private methods split into the start-up
 * chain, the shared path of trigger requests, and small helpers for predicates and rewards.
 */
#pragma once

#include "sdk/ads/AdAnalytics.h"
#include "sdk/ads/AdConfigResolver.h"

namespace sdk::ads {

// A forward declaration is enough, because this header holds the finder only through a shared_ptr;
// code that calls it needs the full header.
class AdSearchOptionFinder;

/// Ads by trigger: is one available, load one, show one, hide a banner.
class IAdService {
 public:
  using Success = std::function<void()>;
  using Failure = std::function<void(const Error&)>;

  virtual ~IAdService() = default;
  // Starts the service again after a failed configuration. On a service that is already running it
  // just calls onSuccess, and the ads passed are ignored.
  virtual void ReInit(Success onSuccess, Failure onFailure,
                      std::shared_ptr<AutoLoadableAds> autoLoadableAds = nullptr) = 0;
  /// Complete when it returns, once the configuration is known.
  virtual AdResultFuture IsAdAvailableForTrigger(const std::string& triggerId, AdType adType,
                                                 std::optional<Predicates> predicates = {}) = 0;
  // The predicates count for this one request and replace any left from an earlier one.
  virtual AdResultFuture LoadAdForTrigger(const std::string& triggerId, AdType adType,
                                          std::optional<Predicates> predicates = {}) = 0;
  /// What the player chose when offered an ad.
  virtual void TrackAdOpportunityResultForTrigger(
      AdType adType, AdOpportunityActionResult result,
      std::optional<std::vector<AdOpportunityActionResult>> options = {}) = 0;
  // rewardItemId names the reward applier to run for a rewarded video; for other types it has no
  // effect. The result's Skipped flag tells that no search options were found for the request.
  virtual AdResultFuture ShowAdForTrigger(const std::string& triggerId, AdType adType,
                                          std::optional<std::string> rewardItemId = {},
                                          std::optional<Predicates> predicates = {}) = 0;
  virtual AdResultFuture HideAdForTrigger(const std::string& triggerId, AdType adType) = 0;
  virtual void ShowDebugTool() = 0;
  // The applier is found by itemId, so ShowAdForTrigger must be given the same id for it to run.
  virtual void AddRewardApplier(const std::string& itemId, AdRewardApplier applier) = 0;
  virtual void RemoveRewardApplier(const std::string& itemId) = 0;
  // The predicate must not be null. It applies to all later requests until it is removed by its
  // id.
  virtual void RegisterAdOpportunityTargetingPredicate(PredicatePtr predicate) = 0;
  virtual void UnregisterAdOpportunityTargetingPredicate(const std::string& id) = 0;
  virtual void SetConsent(bool consent) = 0;
  // Takes effect in the mediation with the next request that resolves the user id, not
  // immediately.
  virtual void SetUserId(std::optional<std::string> userId) = 0;
  virtual void SetCustomData(std::map<std::string, std::string> data) = 0;
  virtual void SetIsChildDirected(bool childDirected) = 0;
  virtual void SetDoNotSellPersonalInformation(bool doNotSell) = 0;
};

// Must be owned by a shared_ptr, since start-up and requests take weak or strong pointers to the
// service. Create it, then call Init.
class AdService final : public IAdService, public std::enable_shared_from_this<AdService> {
 public:
  // The service uses these pointers without testing them for null, so each must be set, with a
  // do-nothing object where a part is not wanted.
  struct Parts {
    std::shared_ptr<IUserIdResolver> userIdResolver;
    // Answers whether the user may be offered ads; SetupBridge wraps it in a custom targeting
    // predicate.
    std::function<bool()> userEligibility;
    std::shared_ptr<IAdMediationService> mediation;
    std::shared_ptr<AdSearchOptionFinder> finder;
    std::shared_ptr<RewardedVideoContentProvider> content;
    std::shared_ptr<AbstractAnalytics> analytics;
    std::shared_ptr<IExecutor> executor;
    std::shared_ptr<AdSettings> settings;
    std::shared_ptr<IAdConfigResolver> resolver;
    std::shared_ptr<IAdConfigResolverListener> listener;
    std::shared_ptr<DefaultAdOpportunityManager> opportunities;
    std::shared_ptr<IComplianceCheck> compliance;
  };

  explicit AdService(Parts parts);
  /// The start-up; the injector calls it once the service has been built.
  void Init(Success onSuccess, Failure onFailure, std::shared_ptr<AutoLoadableAds> autoLoadableAds);

  void ReInit(Success onSuccess, Failure onFailure,
              std::shared_ptr<AutoLoadableAds> autoLoadableAds = nullptr) override;
  AdResultFuture IsAdAvailableForTrigger(const std::string& triggerId, AdType adType,
                                         std::optional<Predicates> predicates = {}) override;
  AdResultFuture LoadAdForTrigger(const std::string& triggerId, AdType adType,
                                  std::optional<Predicates> predicates = {}) override;
  void TrackAdOpportunityResultForTrigger(
      AdType adType, AdOpportunityActionResult result,
      std::optional<std::vector<AdOpportunityActionResult>> options = {}) override;
  AdResultFuture ShowAdForTrigger(const std::string& triggerId, AdType adType,
                                  std::optional<std::string> rewardItemId = {},
                                  std::optional<Predicates> predicates = {}) override;
  AdResultFuture HideAdForTrigger(const std::string& triggerId, AdType adType) override;
  void ShowDebugTool() override;
  void AddRewardApplier(const std::string& itemId, AdRewardApplier applier) override;
  void RemoveRewardApplier(const std::string& itemId) override;
  void RegisterAdOpportunityTargetingPredicate(PredicatePtr predicate) override;
  void UnregisterAdOpportunityTargetingPredicate(const std::string& id) override;
  void SetConsent(bool consent) override;
  void SetUserId(std::optional<std::string> userId) override;
  void SetCustomData(std::map<std::string, std::string> data) override;
  void SetIsChildDirected(bool childDirected) override;
  void SetDoNotSellPersonalInformation(bool doNotSell) override;

  // Turns true in FinishInit and does not go back to false.
  bool Initialized() const { return _serviceInitialized; }

 private:
  using Operation = std::function<AdResultFuture(std::shared_ptr<AdSearchOptions>)>;
  using Handler = std::function<void(const AdResultPtr&)>;

  void ResolveConfiguration();
  void OnConfigResolved(AdConfigPtr config);
  void OnConfigFailed(const Error& error);
  void SetupBridge();
  void OnMediationEvent(const std::shared_ptr<AdMediationEventArgs>& event);
  void FinishInit();
  IFuture<std::optional<std::string>> ResolveUserId();
  // The operation may receive null options; the handler runs after it and before the future
  // completes. finalizeEvent is handed on when an opportunity that is no longer targeted gets
  // finalized.
  AdResultFuture WhenTriggerIsAvailable(const std::string& triggerId, AdType adType,
                                        Operation operation, Handler handler, bool finalizeEvent);
  /// An availability check or a load: both record the network's answer in the opportunity.
  AdResultFuture AskNetwork(const std::string& triggerId, AdType adType,
                            const std::optional<Predicates>& predicates, bool load);
  void CheckInitialized() const;
  void ReplaceDisposablePredicates(const std::optional<Predicates>& predicates);
  void DispatchReward(const AdResultPtr& result, const std::optional<std::string>& contentId);
  void AutoLoad(const std::shared_ptr<AutoLoadableAd>& ad, const char* kind);

  Parts _parts;
  // Set when the bridge reports its start, or at once for a bridge without events; SetupBridge
  // then goes straight to FinishInit.
  bool _adMediationServiceSetupCompleted = false;
  bool _serviceInitialized = false;
  bool _starting = false;   ///< Between a start and its end or its configuration failure.
  bool _resolving = false;  ///< Subscribed to the resolver, waiting for its answer.
  // Keeps the service from handling each bridge event twice.
  bool _dispatcherSubscribed = false;
  // Set when SetupBridge first registers the eligibility predicate and the analytics handler,
  // which is before start-up has finished.
  bool _finishedOnce = false;
  // Null until the resolver has answered; handed to SetupMediation.
  AdConfigPtr _adConfig;
  Success _onInitSuccess;
  Failure _onInitFailure;
  // Held from Init to FinishInit, which empties it.
  std::shared_ptr<AutoLoadableAds> _autoLoadableAds;
  // The id last seen by ResolveUserId, compared there so that the mediation hears only of changes.
  std::optional<std::string> _userId;
  // These handles are kept so that either answer can remove both subscriptions.
  engine::Delegate<AdConfigPtr> _resolvedHandler;
  engine::Delegate<Error> _failedHandler;
};

}  // namespace sdk::ads
