/*
 * Connects the game's ad requests to the ads SDK and reports the outcomes back to subscribed
 * listeners. InitMediator has to come first: it starts the IronSource bridge, describes the
 * configured ad units to the SDK and waits for the network's first event before loading ads and
 * marking the bridge initialized. After that, shows and loads go out by placement name, and their
 * futures return through the bridge's own listener methods, which pass them on to the subscribers.
 * Closing an ad loads the next one for that placement. A dummy mediator answers at once without a
 * network.
 */
#include "game/services/ads/AdsMediation.h"

#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "game/backend/consent/CCPAService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "platform/ads/AdMediation.h"
#include "platform/device/Device.h"
#include "sdk/ads/EngineAdService.h"
#include "sdk/ads/bridge/IronSourceBridgeService.h"

namespace quillmoor {
namespace {

// Written into both the placements and the triggers' search options below, as is the floor price,
// so the two sides carry the same values.
constexpr int kSkipSeconds = 15;
constexpr float kFloorPrice = 0.01f;
constexpr int kRewardedDailyCap = 999;  ///< The game's own caps apply first.

// The placement's name is the key that joins a placement, its trigger and every later show, load
// or availability request.
std::string NameOf(AdPlacement placement) { return std::string(EnumName(placement)); }

bool RunsOnApple() { return platform::Device::Profile().IsApple(); }

}  // namespace

ENGINE_DESCRIBE(AdUnitData) { ENGINE_FIELDS(placement, androidAdUnit, iosAdUnit); }
ENGINE_DESCRIBE(AdsMediationServiceConfig) {
  ENGINE_FIELDS(androidGameID, iOSGameID, rewardedAdsData, interstitialAdsData);
}

sdk::ads::AdType ToSdkAdType(AdType type) {
  switch (type) {
    case AdType::Rewarded:
      return sdk::ads::AdType::RewardedVideo;
    case AdType::Interstitial:
      return sdk::ads::AdType::Interstitial;
    case AdType::Banner:
      return sdk::ads::AdType::Banner;
  }
  // Reached only by a value outside the enum, such as a bad cast; the switch has no default, so a
  // compiler can warn when a new kind is not handled.
  throw std::invalid_argument("Ad Type cannot be converted to Ads SDK Type!");
}

// Removes the first match only, so a listener subscribed twice is still called once after one call
// here.
void SubscriberHandler::Unsubscribe(const std::shared_ptr<IAdListener>& listener) {
  const auto found = std::ranges::find_if(
      _subscriptions, [&](const auto& each) { return each.lock() == listener; });
  if (found != _subscriptions.end()) _subscriptions.erase(found);
}

void SubscriberHandler::Call(const std::function<void(IAdListener&)>& action) const {
  // Iterates over a copy, because a listener may subscribe or unsubscribe while it is being called
  // and that would invalidate the loop. A listener added during the call hears from the next event
  // on.
  const auto listeners = _subscriptions;
  for (const auto& each : listeners) {
    // The lock keeps the listener alive for the length of its call; one that has already been
    // destroyed is skipped.
    if (const auto listener = each.lock()) action(*listener);
  }
}

void AdsSDKMediationBridge::InitMediator(std::function<void()> onInitCompleted) {
  using namespace sdk::ads;
  _onInitCompleted = std::move(onInitCompleted);
  bridge::IronSourceBridgeService::Init();
  _adMediator = bridge::IronSourceBridgeService::Service();

  // The sale of data: a player over 15 follows the opt-out flag; every other player is "true".
  const auto card = Service::Get<MemoryCard>();
  // Without a memory card the player counts as not adult and gets "true".
  const bool adult = card && card->user->IsMinimumCCPAAge();
  platform::AdMediation::SetMetaData(
      "do_not_sell", adult ? (CCPAService::GetConfirmationValue() ? "False" : "True") : "true");

  const std::weak_ptr<AdsSDKMediationBridge> weak = weak_from_this();
  // If the mediator cannot dispatch events, nothing below sets _isInitialized or runs the
  // callback. The handler is added before EngineAdService::Init, so that an event raised during
  // the start is heard.
  auto* dispatcher = dynamic_cast<IAdMediationEventDispatcher*>(_adMediator.get());
  if (dispatcher) {
    // Only the first event counts. The handler keeps a flag rather than itself, so that a network
    // that never answers leaves nothing alive behind it.
    const auto heard = std::make_shared<bool>(false);
    dispatcher->OnAdMediationEvent.AddOwnerless(
        [weak, heard](std::shared_ptr<AdMediationEventArgs>) {
          // Once: whatever the event says, the network has had its start.
          if (std::exchange(*heard, true)) return;
          // A frame later: the ads SDK hears the same news after this handler, and is ready only
          // then for the loads.
          engine::FrameLoop::Post([weak] {
            const auto self = weak.lock();
            if (!self) return;
            // Loads start first, then the callback runs, and IsInitialized turns true last, so it
            // is still false inside the callback. The exchange also empties the member, which
            // frees what the callback captured; the one from AdsService holds this very bridge.
            self->ReloadAllAds();
            if (const auto done = std::exchange(self->_onInitCompleted, nullptr)) done();
            self->_isInitialized = true;
          });
        });
  }

  const auto config = std::make_shared<AdConfig>();
  // Both lists must exist before the lambdas below reach into them.
  config->Placements.emplace();
  config->Triggers.emplace();
  // Makes one SDK placement per ad unit: the platform's unit id, with the game placement's name as
  // metadata.
  const auto add = [&](const std::vector<AdUnitData>& units, sdk::ads::AdType kind) {
    for (const AdUnitData& unit : units) {
      config->Placements->emplace_back(
          unit.GetAdUnitForPlatform(RunsOnApple()),
          std::make_shared<PlacementMetadata>(kind, NameOf(unit.placement), kSkipSeconds,
                                              kFloorPrice));
    }
  };
  // Makes a trigger with the same name as the placement and asks for that name in its search
  // options, so ShowAdForTrigger leads back to the matching unit.
  const auto trigger = [&](const std::vector<AdUnitData>& units) {
    for (const AdUnitData& unit : units) {
      Trigger each;
      each.Name = NameOf(unit.placement);
      each.IsAvailable = true;
      each.RewardAdDailyCap = kRewardedDailyCap;
      each.AdSearchOptions = AdSearchOptions::Wanted(kSkipSeconds, kFloorPrice, each.Name);
      config->Triggers->push_back(each);
    }
  };
  add(_config->rewardedAdsData, sdk::ads::AdType::RewardedVideo);
  add(_config->interstitialAdsData, sdk::ads::AdType::Interstitial);
  trigger(_config->rewardedAdsData);
  trigger(_config->interstitialAdsData);

  // Comes after the lists are filled and the mediator is set, since all of them are handed over
  // here; the service is fetched once this has run.
  EngineAdService::Init(AdSettingsBuilder::Create()
                            .MediationAppId(_config->GetGameIDForPlatform(RunsOnApple()))
                            .EnableAutoReloading(true)
                            .Build(),
                        config, _adMediator, [] { Log::Info("Ads SDK started"); });
  _adsService = EngineAdService::Service();
}

// Needs InitMediator to have run, as it uses _adsService unchecked. The later outcomes arrive
// together when the SDK's future completes: reward, then showed, then closed.
void AdsSDKMediationBridge::ShowAd(AdPlacement placement, AdType type) {
  const auto future = _adsService->ShowAdForTrigger(NameOf(placement), ToSdkAdType(type));
  // Every show is reported as a click before anything else of that ad.
  _subscriptions.Call(
      [&](IAdListener& listener) { listener.OnAdClicked(placement, type, nullptr); });
  const std::weak_ptr<AdsSDKMediationBridge> weak = weak_from_this();
  future.Then([weak, placement, type](AdResult result) {
    const auto self = weak.lock();
    if (!self) return;
    // A failed show reports nothing more: no close follows, so OnAdClosed does not load a
    // replacement.
    if (!result->Succeed) return self->OnAdFailedToShow(placement, type, result);
    // The reward goes out before the close, so a listener can settle a paid ad before the close
    // tells it that the wait is over.
    if (type == AdType::Rewarded && result->Rewarded)
      self->OnAdUserRewarded(placement, AdType::Rewarded, result);
    self->OnAdShowed(placement, type, result);
    self->OnAdClosed(placement, type, result);
  });
}

bool AdsSDKMediationBridge::IsAdLoaded(AdPlacement placement, AdType type) {
  const auto future = _adsService->IsAdAvailableForTrigger(NameOf(placement), ToSdkAdType(type));
  // The order matters: the value is read only when the future is done and holds no exception, and
  // a null result counts as not loaded.
  return future.IsDone() && !future.Exception() && future.Value() && future.Value()->Succeed;
}

void AdsSDKMediationBridge::LoadAdForPlacement(AdPlacement placement, AdType type) {
  const std::weak_ptr<AdsSDKMediationBridge> weak = weak_from_this();
  _adsService->LoadAdForTrigger(NameOf(placement), ToSdkAdType(type))
      .Then([weak, placement, type](AdResult result) {
        const auto self = weak.lock();
        if (!self) return;
        if (result->Succeed) {
          self->OnAdLoaded(placement, type, result);
        } else {
          self->OnAdFailedToLoad(placement, type, result);
        }
      });
}

// Starts one load per configured unit without waiting for results; each answer comes back as
// OnAdLoaded or OnAdFailedToLoad.
void AdsSDKMediationBridge::ReloadAllAds() {
  for (const AdUnitData& unit : _config->rewardedAdsData)
    LoadAdForPlacement(unit.placement, AdType::Rewarded);
  for (const AdUnitData& unit : _config->interstitialAdsData) {
    LoadAdForPlacement(unit.placement, AdType::Interstitial);
  }
}

void AdsSDKMediationBridge::TrackAdOpportunityResultForTrigger(
    sdk::ads::AdType type, sdk::ads::AdOpportunityActionResult result,
    std::vector<sdk::ads::AdOpportunityActionResult> options) {
  _adsService->TrackAdOpportunityResultForTrigger(type, result, std::move(options));
}

// Generates the listener methods that only pass the event on. OnAdClosed is written out by hand
// because it also starts a load.
#define QUILLMOOR_FORWARD(Method)                                                             \
  void AdsSDKMediationBridge::Method(AdPlacement placement, AdType type, const AdResult& r) { \
    _subscriptions.Call([&](IAdListener& listener) { listener.Method(placement, type, r); }); \
  }
QUILLMOOR_FORWARD(OnAdLoaded)
QUILLMOOR_FORWARD(OnAdFailedToLoad)
QUILLMOOR_FORWARD(OnAdShowed)
QUILLMOOR_FORWARD(OnAdFailedToShow)
QUILLMOOR_FORWARD(OnAdClicked)
QUILLMOOR_FORWARD(OnAdUserRewarded)
#undef QUILLMOOR_FORWARD

void AdsSDKMediationBridge::OnAdClosed(AdPlacement placement, AdType type, const AdResult& result) {
  _subscriptions.Call([&](IAdListener& listener) { listener.OnAdClosed(placement, type, result); });
  // Listeners hear of the close first, then the next ad for the same placement is requested.
  LoadAdForPlacement(placement, type);
}

void DummyAdsMediatorBridge::InitMediator(std::function<void()> onInitCompleted) {
  // Set before the callback, so that IsInitialized is already true inside it, and all of this
  // happens before InitMediator returns.
  _isInitialized = true;
  if (onInitCompleted) onInitCompleted();
}

void DummyAdsMediatorBridge::ShowAd(AdPlacement placement, AdType type) {
  Log::Info("DummyAdsMediatorBridge :: Show Ad {} of type {} and returned true :)",
            EnumName(placement), EnumName(type));
  // Reports only that the ad was shown, with a null result; no click, reward or close follows.
  _subscriptions.Call(
      [&](IAdListener& listener) { listener.OnAdShowed(placement, type, nullptr); });
}

void DummyAdsMediatorBridge::TrackAdOpportunityResultForTrigger(
    sdk::ads::AdType type, sdk::ads::AdOpportunityActionResult result,
    std::vector<sdk::ads::AdOpportunityActionResult> options) {
  Log::Info("DummyAdsMediatorBridge :: TrackAdOpportunityResultForTrigger {} {} {}", EnumName(type),
            EnumName(result), options.size());
}

}  // namespace quillmoor
