/*
 * Turns an ad network's calls and listener notifications into futures and analytics events for
 * rewarded videos, interstitials and banners. Each unit registers its listener in its constructor,
 * before any request can be made. A request that needs the network records its placement, creates
 * a settable future and raises its opening events, and only then calls the network; the matching
 * notification raises the outcome and completes that future. A recorded placement that is not
 * empty marks work in flight and keeps a second network call of that sort from starting.
 */
#include "sdk/ads/bridge/AdUnits.h"

#include <fmt/format.h>
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::ads::bridge {
namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.IronSourceBridgeSdk.AdUnit");

// The future is empty until the first `Load` or `Show` that reaches the network, so a notification
// that comes unasked before then completes nothing.
void Complete(const ISettableFuture<AdResultPtr>& future, AdResultPtr result) {
  if (future) future.SetValue(std::move(result));  // A completed future keeps its first value.
}

/// A listener's callback: logs what the network says, then hands it on while the unit lives.
template <class Then>
auto Relay(std::weak_ptr<bool> alive, std::string says, Then then) {
  // The generic parameter lets one lambda serve both `AdInfo` and `AdError` callbacks. The weak
  // pointer is tested after logging, so a late notification is still logged, but `then`, which
  // holds a raw `this`, is not run.
  return
      [alive = std::move(alive), says = std::move(says), then = std::move(then)](const auto& what) {
        Log.Info(says + what.ToString());
        if (alive.lock()) then(what);
      };
}

/// A listener's callback that only logs.
auto Note(std::string says) {
  // The lambda captures nothing of the unit, so it needs no liveness test.
  return
      [says = std::move(says)](const platform::AdInfo& info) { Log.Info(says + info.ToString()); };
}

}  // namespace

// `info` is read here and the pointer is not kept, so callers may pass the address of a listener's
// argument. It is null for events without ad info, such as a request start, and then no impression
// data is set.
IronSourceAdAnalyticsEventArgs::IronSourceAdAnalyticsEventArgs(
    ads::AdType adType, AdEventType eventType, std::optional<std::string> placementId,
    const platform::AdInfo* info) {
  PlacementId = std::move(placementId);
  AdType = adType;
  EventType = eventType;
  if (info) AdImpressionData = ImpressionDataOf(*info);
}

// An auction id of "abc" gives the impression id "abc_iid", and a revenue of 0.0125 gives the
// payout text "0.0125". Without a revenue the payout is an empty string rather than "0". The
// currency is the same whatever the info holds.
std::shared_ptr<AdImpressionData> ImpressionDataOf(const platform::AdInfo& info) {
  auto data = std::make_shared<AdImpressionData>();
  data->CampaignId = info.auctionId;
  data->CountryCode = info.country;
  data->Currency = "USD";
  data->ImpressionId = fmt::format("{}_iid", info.auctionId);
  data->NetPayout = info.revenue ? fmt::format("{}", *info.revenue) : std::string();
  data->NetworkInstanceId = info.instanceId;
  data->RenderingSdk = info.adNetwork;
  // The names are compared exactly, case included; any other name becomes `None`.
  data->AdType = info.adUnit == "banner"           ? AdType::Banner
                 : info.adUnit == "interstitial"   ? AdType::Interstitial
                 : info.adUnit == "rewarded_video" ? AdType::RewardedVideo
                                                   : AdType::None;
  return data;
}

// The arguments are built only if the event tests true. An empty placement, as when a notification
// comes without a request, becomes `nullopt`. The placement is copied into the arguments before
// handlers run, so a handler may change the field that `placement` refers to.
void IAdUnit::Raise(ads::AdType type, AdEventType event, const std::string& placement,
                    const platform::AdInfo* info) {
  if (!AdAnalyticsInfoUpdated) return;
  AdAnalyticsInfoUpdated(std::make_shared<IronSourceAdAnalyticsEventArgs>(
      type, event, placement.empty() ? std::nullopt : std::optional(placement), info));
}

// Answers a request without waiting for the network: the future is already complete and its reward
// flag is false.
AdResultFuture IAdUnit::Completed(bool succeed, const std::string& placement,
                                  std::optional<std::string> error) const {
  return CompletedFuture(
      *_executor,
      std::make_shared<AdEventResult>(succeed, false, std::move(error), std::nullopt, placement));
}

// Rewarded videos and interstitials ----------------------------------------------------------

AdResultFuture FullScreenAdUnit::IsAvailable(const std::string& placement) {
  return CompletedFuture(*_executor, std::make_shared<AdEventResult>(IsAdAvailable(placement)));
}

// An ad that is already there is not loaded again: the result then says only whether the placement
// is free of its cap, and no event is raised. With no ad, `Load("A")` records "A" and asks the
// network; `Load("B")` before the reply gets a failed result, and the reply completes the future
// of "A".
AdResultFuture FullScreenAdUnit::Load(const std::string& placement) {
  if (NetworkHasAd()) return Completed(!IsCapped(placement), placement);
  if (!_placementOnLoad.empty()) return Completed(false, placement);
  _placementOnLoad = placement;
  _loadFuture = _executor->CreateSettableFuture<AdResultPtr>();
  // The local copy makes this call return its own future even if a callback during the next two
  // calls replaces the field.
  const auto future = _loadFuture;
  Raise(Kind(), AdEventType::OnRequestStart, placement);
  NetworkLoad();
  return future;
}

// A refused `Show` raises no event and leaves the future of the ad on screen alone. The placement
// is recorded before `NetworkShow`, so notifications that arrive during that call already find it.
AdResultFuture FullScreenAdUnit::Show(const std::string& placement) {
  if (!IsAdAvailable(placement) || !_placementOnScreen.empty()) return Completed(false, placement);
  _placementOnScreen = placement;
  _showFuture = _executor->CreateSettableFuture<AdResultPtr>();
  const auto future = _showFuture;
  Raise(Kind(), AdEventType::OnAdWillShow, placement);
  NetworkShow(placement);
  return future;
}

void FullScreenAdUnit::OnReady(const platform::AdInfo& info) {
  // Taking the placement frees the load slot before the future completes, so a continuation that
  // runs at once may call `Load` again.
  const std::string placement = std::exchange(_placementOnLoad, {});
  Raise(Kind(), AdEventType::OnAvailable, placement, &info);
  // A loaded ad still counts as a failed load for a capped placement, although `OnAvailable` has
  // been raised.
  Complete(_loadFuture, std::make_shared<AdEventResult>(!IsCapped(placement), false, std::nullopt,
                                                        std::nullopt, placement));
}

void FullScreenAdUnit::OnLoadFailed(const platform::AdError& error) {
  const std::string placement = std::exchange(_placementOnLoad, {});
  Raise(Kind(), AdEventType::OnUnavailable, placement);
  Complete(_loadFuture, std::make_shared<AdEventResult>(false, false, error.ToString(),
                                                        std::nullopt, placement));
}

// Opening does not complete the show future; that waits for `OnClosed` or `OnShowFailed`.
void FullScreenAdUnit::OnOpened(const platform::AdInfo& info) {
  Raise(Kind(), AdEventType::OnShowStart, _placementOnScreen, &info);
}

void FullScreenAdUnit::OnShowFailed(const platform::AdError& error, const platform::AdInfo& info) {
  // Frees the screen slot before the future completes, so a continuation may show again. No reload
  // is started here, unlike in `OnClosed`.
  const std::string placement = std::exchange(_placementOnScreen, {});
  Raise(Kind(), AdEventType::OnShowFailure, placement, &info);
  Complete(_showFuture, std::make_shared<AdEventResult>(false, false, error.ToString(),
                                                        std::nullopt, placement));
}

void FullScreenAdUnit::OnClicked(const platform::AdInfo& info) {
  Raise(Kind(), AdEventType::OnClick, _placementOnScreen, &info);
}

void FullScreenAdUnit::OnClosed(const platform::AdInfo& info, bool rewarded) {
  // A copy, because the event, the result and the reload need the placement while the field is
  // cleared on the last line. Until that line `Show` is still refused.
  const std::string placement = _placementOnScreen;
  Raise(Kind(), AdEventType::OnHide, placement, &info);
  Complete(_showFuture,
           std::make_shared<AdEventResult>(true, rewarded, std::nullopt, std::nullopt, placement));
  // The future of the reload is dropped, so its outcome is seen only through analytics events. If
  // the network already has another ad, `Load` returns without asking for one.
  if (_enableAutoReloading) Load(placement);
  _placementOnScreen.clear();
}

RewardedVideoAdUnit::RewardedVideoAdUnit(std::shared_ptr<IExecutor> executor,
                                         std::shared_ptr<platform::AdNetwork> agent)
    : FullScreenAdUnit(std::move(executor), std::move(agent)) {
  // Asks for manual loading, so that rewarded videos are requested through `NetworkLoad`.
  _agent->SetManualLoadRewardedVideo(true);
  platform::AdNetwork::RewardedVideoListener listener;
  const std::weak_ptr<bool> alive = _alive;
  listener.ready = Relay(
      alive, "Rewarded video ad ready: ", [this](const platform::AdInfo& info) { OnReady(info); });
  listener.loadFailed = Relay(alive, "Rewarded video ad loading error: ",
                              [this](const platform::AdError& error) { OnLoadFailed(error); });
  listener.opened = Relay(alive, "Rewarded video ad opened event: ",
                          [this](const platform::AdInfo& info) { OnOpened(info); });
  listener.closed = Relay(alive, "Rewarded video ad closed event: ",
                          [this](const platform::AdInfo& info) { OnClosed(info, _rewarded); });
  // Written out because this callback takes two arguments and `Relay` passes on one; it keeps the
  // same order of logging first and testing the unit after.
  listener.showFailed = [this, alive](const platform::AdError& error,
                                      const platform::AdInfo& info) {
    Log.Info("Rewarded video ad show failed - error: " + error.ToString() +
             "; info: " + info.ToString());
    if (alive.lock()) OnShowFailed(error, info);
  };
  listener.rewarded = [this, alive](const platform::AdNetworkPlacement& placement,
                                    const platform::AdInfo& info) {
    Log.Info("Rewarded video ad reward event - placement: " + placement.ToString() +
             "; info: " + info.ToString());
    if (!alive.lock()) return;
    Raise(Kind(), AdEventType::OnCompletion, _placementOnScreen, &info);
    // Only remembered here; the show future gets it from `OnClosed`, so the reward has to be
    // notified before the close to be part of the result.
    _rewarded = true;
  };
  listener.clicked = [this, alive](const platform::AdNetworkPlacement& placement,
                                   const platform::AdInfo& info) {
    Log.Info("Rewarded video ad clicked event - placement: " + placement.ToString() +
             "; info: " + info.ToString());
    if (alive.lock()) OnClicked(info);
  };
  _agent->SetRewardedVideoListener(std::move(listener));
}

// The flag is reset under the same condition by which the base accepts a show. If "A" is on screen
// and has earned its reward, a refused `Show("B")` leaves the flag true and closing "A" still
// reports the reward. The reset comes before the base call because notifications may arrive during
// it.
AdResultFuture RewardedVideoAdUnit::Show(const std::string& placement) {
  if (IsAdAvailable(placement) && _placementOnScreen.empty()) _rewarded = false;
  return FullScreenAdUnit::Show(placement);
}

InterstitialAdUnit::InterstitialAdUnit(std::shared_ptr<IExecutor> executor,
                                       std::shared_ptr<platform::AdNetwork> agent)
    : FullScreenAdUnit(std::move(executor), std::move(agent)) {
  platform::AdNetwork::InterstitialListener listener;
  const std::weak_ptr<bool> alive = _alive;
  listener.ready =
      Relay(alive, "Interstitial ready: ", [this](const platform::AdInfo& info) { OnReady(info); });
  listener.loadFailed = Relay(alive, "Interstitial loading failed: ",
                              [this](const platform::AdError& error) { OnLoadFailed(error); });
  listener.opened = Relay(
      alive, "Interstitial opened: ", [this](const platform::AdInfo& info) { OnOpened(info); });
  listener.clicked = Relay(
      alive, "Interstitial clicked: ", [this](const platform::AdInfo& info) { OnClicked(info); });
  // Logged only: the start of a show is reported from `opened` and its result from `closed`.
  listener.showSucceeded = Note("Interstitial show success: ");
  listener.showFailed = [this, alive](const platform::AdError& error,
                                      const platform::AdInfo& info) {
    Log.Info("Interstitial show failed - error: " + error.ToString() +
             "; info: " + info.ToString());
    if (alive.lock()) OnShowFailed(error, info);
  };
  listener.closed = Relay(alive, "Interstitial closed: ", [this](const platform::AdInfo& info) {
    // Interstitials have no reward, so the flag is fixed.
    OnClosed(info, false);
  });
  _agent->SetInterstitialListener(std::move(listener));
}

// Banners -------------------------------------------------------------------------------------

BannerAdUnit::BannerAdUnit(std::shared_ptr<IExecutor> executor,
                           std::shared_ptr<platform::AdNetwork> agent)
    : IAdUnit(std::move(executor), std::move(agent)) {
  platform::AdNetwork::BannerListener listener;
  const std::weak_ptr<bool> alive = _alive;
  // May run many times for one `Show`. The first run completes the future; later ones only raise
  // events, because the placement stays recorded until `Hide`.
  listener.loaded = [this, alive](const platform::AdInfo& info) {
    Log.Info("Banner ready: " + info.ToString());
    if (!alive.lock()) return;
    Raise(AdType::Banner, AdEventType::OnAvailable, _placementOnScreen, &info);
    Raise(AdType::Banner, AdEventType::OnShowStart, _placementOnScreen, &info);
    Complete(_showFuture, std::make_shared<AdEventResult>(true, false, std::nullopt, std::nullopt,
                                                          _placementOnScreen));
    // Announces the next load in advance, so each load outcome has a request start before it. One
    // `Show` followed by two loads raises `OnRequestStart` three times and `OnAvailable` twice.
    RequestStartPair();
  };
  listener.loadFailed = [this, alive](const platform::AdError& error) {
    Log.Info("Banner loading error: " + error.ToString());
    if (!alive.lock()) return;
    // The placement is kept after a failure too, and the request pair below is raised for a
    // further attempt by the network.
    Raise(AdType::Banner, AdEventType::OnError, _placementOnScreen);
    Complete(_showFuture, std::make_shared<AdEventResult>(false, false, error.ToString(),
                                                          std::nullopt, _placementOnScreen));
    RequestStartPair();
  };
  listener.clicked = Relay(alive, "Banner clicked: ", [this](const platform::AdInfo& info) {
    Raise(AdType::Banner, AdEventType::OnClick, _placementOnScreen, &info);
  });
  listener.screenPresented = Note("Banner presented on screen: ");
  listener.screenDismissed = Note("Banner dismissed from screen: ");
  listener.leftApplication = Note("Banner left application: ");
  _agent->SetBannerListener(std::move(listener));
}

void BannerAdUnit::ApplySettings(const AdSettings& settings) {
  _bannerSize = platform::BannerSize::Smart;
  // Any position other than `Bottom` becomes `Top`.
  _bannerPosition = settings.BannerPosition == BannerPosition::Bottom
                        ? platform::BannerPlace::Bottom
                        : platform::BannerPlace::Top;
}

void BannerAdUnit::RequestStartPair() {
  Raise(AdType::Banner, AdEventType::OnRequestStart, _placementOnScreen);
  Raise(AdType::Banner, AdEventType::OnAdWillShow, _placementOnScreen);
}

AdResultFuture BannerAdUnit::IsAvailable(const std::string& placement) {
  return CompletedFuture(
      *_executor, std::make_shared<AdEventResult>(!_agent->IsBannerPlacementCapped(placement)));
}

// Loads nothing: the network is asked for a banner only in `Show`, so this just reports whether
// the placement is free of its cap.
AdResultFuture BannerAdUnit::Load(const std::string& placement) {
  return Completed(!_agent->IsBannerPlacementCapped(placement), placement);
}

// The slot is tested before the cap, so with a banner already recorded the first message is given
// even for a capped placement. The result comes from the `loaded` or `loadFailed` callback,
// whichever is first.
AdResultFuture BannerAdUnit::Show(const std::string& placement) {
  if (!_placementOnScreen.empty()) return Completed(false, placement, LoadFailedErrorMsg);
  if (_agent->IsBannerPlacementCapped(placement)) {
    return Completed(false, placement, LoadCappedFailedErrorMsg);
  }
  _placementOnScreen = placement;
  _showFuture = _executor->CreateSettableFuture<AdResultPtr>();
  const auto future = _showFuture;
  RequestStartPair();
  _agent->LoadBanner(_bannerSize, _bannerPosition, placement);
  return future;
}

// Clearing the placement is what lets `Show` be accepted again. With no banner recorded it still
// raises `OnHide`, without a placement, and succeeds.
AdResultFuture BannerAdUnit::Hide() {
  _agent->DestroyBanner();
  const std::string placement = std::exchange(_placementOnScreen, {});
  Raise(AdType::Banner, AdEventType::OnHide, placement);
  return Completed(true, placement);
}

}  // namespace sdk::ads::bridge
