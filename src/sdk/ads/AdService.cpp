/*
 * Takes the ads SDK through its start-up and then answers ad requests made by trigger. Start-up
 * goes from Init through ResolveConfiguration, OnConfigResolved and SetupBridge to FinishInit; a
 * bridge that raises events decides with its own event when the last step happens. Availability,
 * load, show and hide requests share WhenTriggerIsAvailable, which tests targeting, resolves the
 * user id and the configuration, runs the given operation and then the given handler. These
 * requests share the opportunity manager, so what one records there can decide whether a later one
 * reaches the network. Event subscriptions hold the service weakly, while a running request holds
 * it strongly until it settles.
 */
#include "sdk/ads/AdService.h"

#include "sdk/ads/AdSearchOptionFinder.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::ads {
namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.AdsSdk.AdService");

std::string NameOf(auto value) { return std::string(engine::EnumName(value)); }

}  // namespace

// Only stores the parts. Start-up needs weak_from_this, which is empty until a shared_ptr owns the
// service, so it has to wait for Init.
AdService::AdService(Parts parts) : _parts(std::move(parts)) {}

void AdService::Init(Success onSuccess, Failure onFailure,
                     std::shared_ptr<AutoLoadableAds> autoLoadableAds) {
  // The callbacks are replaced before any test below, so each way out reports to the latest
  // caller.
  _onInitSuccess = std::move(onSuccess);
  _onInitFailure = std::move(onFailure);
  if (_serviceInitialized) {
    Log.Debug("Ads SDK - Trying to initialize SDK when its already initialized");
    if (_onInitSuccess) _onInitSuccess();
    return;
  }
  // Reported before _starting is set, so Init can be called again once the settings hold an id.
  if (_parts.settings->MediationAppId.empty()) {
    const std::string message =
        "Ads SDK - You must set the MediationAppId in order to use Ads SDK, please double check "
        "the settings.";
    Log.Error(message);
    if (_onInitFailure) _onInitFailure(Error(Exception(message)));
    return;
  }
  // A start that is still under way takes the new callbacks and finishes once.
  if (_starting) return;
  // Cleared by FinishInit or OnConfigFailed; until then further calls to Init only swap the
  // callbacks.
  _starting = true;
  const bool permitted = _parts.compliance->BehavioralMarketingAdvertisingPermitted();
  // Without permission the network is told child-directed and no consent. With permission it is
  // told not child-directed, and consent is left as it was.
  _parts.mediation->SetIsChildDirected(!permitted);
  if (!permitted) _parts.mediation->SetConsent(false);
  // Stored only by the call that really starts: ads passed while a start is under way, or after it
  // has finished, are not taken.
  _autoLoadableAds = std::move(autoLoadableAds);
  // On a later tick, once whoever asked for the service has it.
  const std::weak_ptr<AdService> weak = weak_from_this();
  _parts.executor->Execute(1, [weak] {
    if (const auto self = weak.lock()) self->ResolveConfiguration();
  });
}

// Goes through the same guards as Init, so it starts again after a configuration failure but only
// reports success on a running service.
void AdService::ReInit(Success onSuccess, Failure onFailure,
                       std::shared_ptr<AutoLoadableAds> autoLoadableAds) {
  Init(std::move(onSuccess), std::move(onFailure), std::move(autoLoadableAds));
}

void AdService::ResolveConfiguration() {
  // A start-up that is still waiting for its configuration is not asked twice.
  if (_resolving) return;
  _resolving = true;
  const std::weak_ptr<AdService> weak = weak_from_this();
  // Both handlers are in place, and their handles stored, before Resolve is called, so an answer
  // given inside that call is still received and can unsubscribe itself.
  _resolvedHandler =
      _parts.resolver->AdConfigResolutionSucceeded.AddOwnerless([weak](AdConfigPtr config) {
        if (const auto self = weak.lock()) self->OnConfigResolved(std::move(config));
      });
  _failedHandler = _parts.resolver->AdConfigResolutionFailed.AddOwnerless([weak](Error error) {
    if (const auto self = weak.lock()) self->OnConfigFailed(error);
  });
  _parts.resolver->Resolve();
}

// Unsubscribes first: each ad request calls Resolve on the same resolver, and a handler left
// behind could run SetupBridge again. The listener hears of the configuration before the bridge
// gets it.
void AdService::OnConfigResolved(AdConfigPtr config) {
  _parts.resolver->AdConfigResolutionSucceeded.Remove(_resolvedHandler);
  _parts.resolver->AdConfigResolutionFailed.Remove(_failedHandler);
  _resolving = false;
  _adConfig = std::move(config);
  _parts.listener->OnAdConfigResolutionSucceeded(_adConfig);
  SetupBridge();
}

void AdService::OnConfigFailed(const Error& error) {
  _parts.resolver->AdConfigResolutionSucceeded.Remove(_resolvedHandler);
  _parts.resolver->AdConfigResolutionFailed.Remove(_failedHandler);
  _resolving = false;
  // Lets a later Init or ReInit begin a new attempt; the configuration is the only thing that has
  // failed so far, and the bridge is untouched.
  _starting = false;
  Log.Warn(error, "Ads SDK - Unable to initialize SDK. AdConfig could not be retrieved");
  _parts.listener->OnAdConfigResolutionFailed(error);
  if (_onInitFailure) _onInitFailure(error);
}

void AdService::SetupBridge() {
  if (_adMediationServiceSetupCompleted) return FinishInit();
  // The user-eligibility test and the analytics are in place before the bridge is set up: a bridge
  // may report its start (and its listeners load ads) before start-up has finished.
  if (!_finishedOnce) {
    _finishedOnce = true;
    _parts.opportunities->RegisterCustomTargetingPredicate(
        std::make_shared<UserEligibilityTargetingPredicate>(_parts.userEligibility), false);
    // Held weakly so that the mediation's event does not keep the analytics alive.
    const std::weak_ptr<AbstractAnalytics> analytics = _parts.analytics;
    _parts.mediation->AdAnalyticsInfoUpdated.AddOwnerless([analytics](AdEventPtr args) {
      if (const auto recorder = analytics.lock()) recorder->RecordAdEvent(args);
    });
  }
  // A bridge that raises no mediation events could not report its own start, so it counts as set
  // up at once and start-up finishes here.
  auto* dispatcher = dynamic_cast<IAdMediationEventDispatcher*>(_parts.mediation.get());
  if (!dispatcher) {
    _adMediationServiceSetupCompleted = true;
    FinishInit();
  } else if (!_dispatcherSubscribed) {
    _dispatcherSubscribed = true;
    // The service owns the mediation, so a strong pointer in this handler would form a cycle and
    // neither would be destroyed.
    const std::weak_ptr<AdService> weak = weak_from_this();
    dispatcher->OnAdMediationEvent.AddOwnerless(
        [weak](std::shared_ptr<AdMediationEventArgs> event) {
          if (const auto self = weak.lock()) self->OnMediationEvent(event);
        });
  }
  const std::weak_ptr<AdService> weak = weak_from_this();
  // Setup waits for the user id, because SetupMediation takes it as an argument. The service may
  // be gone by the time the id arrives, hence the weak pointer.
  ResolveUserId().Then([weak](std::optional<std::string> userId) {
    const auto self = weak.lock();
    if (self)
      self->_parts.mediation->SetupMediation(self->_parts.settings, self->_adConfig, userId);
  });
}

// Only the two start-up events matter here; other mediation events pass through without effect.
// The bridge's exception is wrapped, so the failure callback receives it as the cause.
void AdService::OnMediationEvent(const std::shared_ptr<AdMediationEventArgs>& event) {
  if (!event) return;
  if (dynamic_cast<const InitializedEventArgs*>(event.get())) {
    _adMediationServiceSetupCompleted = true;
    Log.Debug("Ads SDK - Ad mediation service setup completed");
    FinishInit();
  } else if (const auto* failed = dynamic_cast<const InitializationFailedEventArgs*>(event.get())) {
    if (_onInitFailure) {
      _onInitFailure(Error(AdMediationServiceException(
          "There was an error initializing ad mediation service", failed->Exception)));
    }
  }
}

// The first call marks the service ready and starts the auto loads; a repeated call only runs the
// success callback again. That callback follows the start of the auto loads, not their results.
void AdService::FinishInit() {
  if (!_serviceInitialized) {
    // Set before AutoLoad, whose LoadAdForTrigger would otherwise log that the service is not
    // initialized.
    _serviceInitialized = true;
    _starting = false;
    // Taking the list out of the member means that its ads are requested once and not kept
    // afterwards.
    const auto ads = std::exchange(_autoLoadableAds, nullptr);
    if (!ads || (!ads->InterstitialAd && !ads->RewardedVideoAd)) {
      Log.Debug("Ads SDK - There are no ads to auto load");
    } else {
      AutoLoad(ads->InterstitialAd, "interstitial");
      AutoLoad(ads->RewardedVideoAd, "rewarded video");
    }
  }
  if (_onInitSuccess) _onInitSuccess();
}

// A null ad is skipped, so a list may name just one kind. The callbacks capture the ad by value,
// which keeps it alive until its load settles.
void AdService::AutoLoad(const std::shared_ptr<AutoLoadableAd>& ad, const char* kind) {
  if (!ad) return;
  Log.Debug("Ads SDK - Trying to auto load '" + ad->Name + "' " + kind + " ad");
  LoadAdForTrigger(ad->Name, ad->AdType(), ad->TargetingPredicates)
      .Then([ad](AdResultPtr result) {
        if (ad->OnResult) ad->OnResult(result);
      })
      .Catch([ad](const Error& error) {
        if (ad->OnError) ad->OnError(error);
      });
}

// Passes the id on and tells the mediation only about a change. With nothing stored, "u1" is sent
// and remembered; a second "u1" is not sent; a missing id is remembered but not sent.
IFuture<std::optional<std::string>> AdService::ResolveUserId() {
  const std::weak_ptr<AdService> weak = weak_from_this();
  return _parts.userIdResolver->Resolve().Then([weak](std::optional<std::string> id) {
    const auto self = weak.lock();
    if (self && id != self->_userId) {
      if (id) self->_parts.mediation->SetUserId(*id);
      self->_userId = id;
    }
    return id;
  });
}

// Only logs: the caller goes on with its work, so this is no guard against early calls.
void AdService::CheckInitialized() const {
  if (!_serviceInitialized) Log.Error("Ads SDK - Service is not initialized");
}

// Predicates given with one request apply to that request alone, so those of an earlier one are
// dropped first, even when the new request brings none.
void AdService::ReplaceDisposablePredicates(const std::optional<Predicates>& predicates) {
  _parts.opportunities->UnregisterDisposablePredicates();
  if (!predicates) return;
  for (const PredicatePtr& predicate : *predicates) {
    _parts.opportunities->RegisterGameTargetingPredicate(predicate, true);
  }
}

// Common path of the four trigger requests. The predicates are evaluated at once, on the caller's
// stack; the rest follows when the user id and configuration are known. The operation runs only
// while the type is still targeted, whereas the handler also runs on the fallback result and must
// cope with one that no network produced.
AdResultFuture AdService::WhenTriggerIsAvailable(const std::string& triggerId, AdType adType,
                                                 Operation operation, Handler handler,
                                                 bool finalizeEvent) {
  const AdResultFuture fallback =
      CompletedFuture(*_parts.executor, std::make_shared<AdEventResult>());
  auto& manager = *_parts.opportunities;
  manager.EvaluateGameTargetingPredicates(adType);
  if (manager.IsTargeted(adType)) manager.EvaluateCustomTargetingPredicates(adType);
  const auto response = _parts.executor->CreateSettableFuture<AdResultPtr>();
  // The continuations may run after the caller has let go of the service and its strings, so they
  // hold a strong pointer and copy triggerId by value.
  const auto self = shared_from_this();
  // The user id comes first, so the mediation has the current one before the operation reaches it.
  ResolveUserId()
      .Then([self](std::optional<std::string>) { return self->_parts.resolver->Resolve(); })
      .Then([=](AdConfigPtr) -> AdResultFuture {
        auto& opportunities = *self->_parts.opportunities;
        AdResultFuture chosen = fallback;
        // Stays true unless search options are found: an untargeted type never looks for them, and
        // an unknown trigger gets null.
        bool skipped = true;
        if (opportunities.IsTargeted(adType)) {
          const auto options = self->_parts.finder->GetAdSearchOptionsByTrigger(triggerId, adType);
          skipped = options == nullptr;
          // Targeting is tested again because GetAdSearchOptionsByTrigger has just recorded the
          // configuration's answer in the opportunity, which can turn it down.
          if (opportunities.IsTargeted(adType)) chosen = operation(options);
        }
        // Recorded for skipped requests too, and before the handler, whose reward event should
        // find the trigger already noted.
        self->_parts.analytics->RecordLastAnalyticsTriggerPerType(
            self->_parts.finder->GetTriggerFromTriggerId(triggerId, adType), adType);
        return chosen.Then([=](AdResultPtr result) {
          result->TriggerId = triggerId;
          result->Skipped = skipped;
          // The handler runs before the targeting test because it may record the network's answer,
          // and a refusal there has to close the opportunity.
          if (handler) handler(result);
          if (!self->_parts.opportunities->IsTargeted(adType)) {
            self->_parts.opportunities->FinalizeAdOpportunity(adType, finalizeEvent);
          }
          self->_parts.opportunities->UnregisterDisposablePredicates();
          return result;
        });
      })
      .Then([response](AdResultPtr result) { response.SetValue(result); })
      .Catch([response](const Error& error) { response.SetException(error); });
  return response;
}

// The predicates must be replaced before WhenTriggerIsAvailable, which evaluates them immediately.
// A load passes true as finalizeEvent and a mere availability check passes false.
AdResultFuture AdService::AskNetwork(const std::string& triggerId, AdType adType,
                                     const std::optional<Predicates>& predicates, bool load) {
  CheckInitialized();
  ReplaceDisposablePredicates(predicates);
  const auto mediation = _parts.mediation;
  const auto opportunities = _parts.opportunities;
  return WhenTriggerIsAvailable(
      triggerId, adType,
      [mediation, adType, load](auto options) {
        return load ? mediation->LoadAd(adType, options)
                    : mediation->IsAdAvailable(adType, options);
      },
      [opportunities, adType](const AdResultPtr& result) {
        opportunities->SetAdNetworkTargetingPredicateResult(adType, result->Succeed);
      },
      load);
}

AdResultFuture AdService::IsAdAvailableForTrigger(const std::string& triggerId, AdType adType,
                                                  std::optional<Predicates> predicates) {
  Log.Debug("Ads SDK - IsAdAvailableForTrigger: " + NameOf(adType));
  return AskNetwork(triggerId, adType, predicates, false);
}

AdResultFuture AdService::LoadAdForTrigger(const std::string& triggerId, AdType adType,
                                           std::optional<Predicates> predicates) {
  Log.Debug("Ads SDK - LoadAdForTrigger: " + NameOf(adType));
  return AskNetwork(triggerId, adType, predicates, true);
}

// Acts at once, without waiting for the configuration. For types other than banners, call it
// before ShowAdForTrigger, which looks for this result and warns when there is none.
void AdService::TrackAdOpportunityResultForTrigger(
    AdType adType, AdOpportunityActionResult result,
    std::optional<std::vector<AdOpportunityActionResult>> options) {
  Log.Debug("Ads SDK - TrackAdOpportunityResultForTrigger: " + NameOf(adType));
  CheckInitialized();
  _parts.opportunities->TrackOpportunityResult(adType, result, std::move(options), std::nullopt);
}

AdResultFuture AdService::ShowAdForTrigger(const std::string& triggerId, AdType adType,
                                           std::optional<std::string> rewardItemId,
                                           std::optional<Predicates> predicates) {
  Log.Debug("Ads SDK - ShowAdForTrigger: " + NameOf(adType));
  CheckInitialized();
  ReplaceDisposablePredicates(predicates);
  const auto self = shared_from_this();
  return WhenTriggerIsAvailable(
      triggerId, adType,
      [self, adType, triggerId](auto options) {
        auto& opportunities = *self->_parts.opportunities;
        // A missing result does not stop the ad: the opportunity is marked untracked and the ad is
        // shown. Banners skip the warning but are marked as well.
        if (!opportunities.TrackedOpportunityResult(adType)) {
          if (adType != AdType::Banner) {
            Log.Warn(fmt::format(
                "ShowAdForTrigger called for triggerId '{}' without calling the "
                "TrackAdOpportunityResultForTrigger method first.'opportunityStep' analytics "
                "entry won't be filled",
                triggerId));
          }
          opportunities.NotifyAdOpportunityUntracked(adType);
        }
        return self->_parts.mediation->ShowAd(adType, options);
      },
      [self, adType, rewardItemId](const AdResultPtr& result) {
        // The reward event is recorded while the opportunity is still open. A banner's opportunity
        // stays open here, since HideAdForTrigger closes it.
        if (adType == AdType::RewardedVideo) self->DispatchReward(result, rewardItemId);
        self->_parts.finder->UpdateCountOnAdFinished(*result);
        if (adType != AdType::Banner)
          self->_parts.opportunities->FinalizeAdOpportunity(adType, false);
      },
      true);
}

// The reward applier runs only when an item id was given and the ad both succeeded and rewarded
// the player. An ad that was shown but not rewarded still records an event, with no item, bundle
// or rewarded items; a skipped request records none.
void AdService::DispatchReward(const AdResultPtr& result,
                               const std::optional<std::string>& contentId) {
  std::optional<std::string> rewardItemId, bundleId;
  std::optional<std::vector<RewardedItem>> items;
  if (contentId && result->Rewarded && result->Succeed) {
    if (const auto content = _parts.content->GetRewardedVideoContent(*contentId)) {
      // Runs the game's own applier; what it returns becomes the item id in the event.
      rewardItemId = content->RewardApplier(*contentId);
      bundleId = content->BundleId;
      items = content->RewardedItems;
    } else {
      Log.Warn("No reward claim was defined to handle item type " + *contentId + "!");
    }
  }
  if (result->Skipped) return;
  _parts.analytics->RecordAdEvent(std::make_shared<AdGameRewardAnalyticsEventArgs>(
      result->PlacementId, AdType::RewardedVideo, AdEventType::OnGameReward, rewardItemId, bundleId,
      items));
}

AdResultFuture AdService::HideAdForTrigger(const std::string& triggerId, AdType adType) {
  Log.Debug("Ads SDK - HideAdForTrigger: " + NameOf(adType));
  CheckInitialized();
  const auto mediation = _parts.mediation;
  const auto opportunities = _parts.opportunities;
  return WhenTriggerIsAvailable(
      triggerId, adType,
      [mediation, adType](auto options) { return mediation->HideAd(adType, options); },
      [opportunities, adType](const AdResultPtr&) {
        // Hiding ends the opportunity that ShowAdForTrigger left open for a banner; other types
        // were finalized when they were shown.
        if (adType == AdType::Banner) opportunities->FinalizeAdOpportunity(adType, false);
      },
      true);
}

void AdService::ShowDebugTool() {
  CheckInitialized();
  _parts.mediation->ShowDebugTool();
}

void AdService::AddRewardApplier(const std::string& itemId, AdRewardApplier applier) {
  Log.Debug(fmt::format("Ads SDK - AddRewardApplier: {} {} {}", itemId, "", ""));
  CheckInitialized();
  _parts.content->AddRewardedVideoContent(itemId, std::move(applier));
}

void AdService::RemoveRewardApplier(const std::string& itemId) {
  Log.Debug("Ads SDK - RemoveRewardApplier: " + itemId);
  CheckInitialized();
  _parts.content->RemoveRewardedVideoContent(itemId);
}

// The predicate must not be null, as its id is read for the log. It is registered as lasting, so
// it stays until it is unregistered by that id.
void AdService::RegisterAdOpportunityTargetingPredicate(PredicatePtr predicate) {
  Log.Debug("Ads SDK - RegisterAdOpportunityTargetingPredicate: " + predicate->GetId());
  CheckInitialized();
  _parts.opportunities->RegisterGameTargetingPredicate(std::move(predicate), false);
}

void AdService::UnregisterAdOpportunityTargetingPredicate(const std::string& id) {
  Log.Debug("Ads SDK - UnregisterAdOpportunityTargetingPredicate: " + id);
  CheckInitialized();
  _parts.opportunities->UnregisterGameTargetingPredicate(id);
}

void AdService::SetConsent(bool consent) { _parts.mediation->SetConsent(consent); }
// Goes to the resolver, not the mediation, which learns of the new id when the next request calls
// ResolveUserId.
void AdService::SetUserId(std::optional<std::string> userId) {
  _parts.userIdResolver->SetUserId(std::move(userId));
}
void AdService::SetCustomData(std::map<std::string, std::string> data) {
  _parts.analytics->SetCustomData(std::move(data));
}
// Reaches the mediation at once, but an Init that starts over sets the flag again from the
// compliance check.
void AdService::SetIsChildDirected(bool childDirected) {
  _parts.mediation->SetIsChildDirected(childDirected);
}
void AdService::SetDoNotSellPersonalInformation(bool doNotSell) {
  _parts.mediation->SetDoNotSellPersonalInformation(doNotSell);
}

}  // namespace sdk::ads
