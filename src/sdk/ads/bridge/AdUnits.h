/*
 * Declares the units that stand between the mediation service and the ad network, one for each
 * kind of ad. The base holds the executor, the network, the analytics event and the liveness token
 * that listeners test. Full-screen ads share one flow of load and show, and their two final
 * classes supply the network calls through virtual hooks. Banners have a flow of their own, in
 * which showing also loads and the banner stays until it is hidden.
 */
#pragma once

#include "platform/ads/AdNetwork.h"
#include "sdk/ads/AdContract.h"
#include "sdk/common/executor/IExecutor.h"

namespace sdk::ads::bridge {

/// The analytics event of the bridge's units; its impression data comes from the network's ad
/// info.
class IronSourceAdAnalyticsEventArgs final : public AdAnalyticsEventArgs {
 public:
  // The type is written `ads::AdType` because the inherited member `AdType` hides the plain name
  // inside this class.
  IronSourceAdAnalyticsEventArgs(ads::AdType adType, AdEventType eventType,
                                 std::optional<std::string> placementId,
                                 const platform::AdInfo* info);
  // Called after construction, since a unit knows only the placement's id; the service looks up
  // the metadata and adds it before passing the event on.
  void UpdatePlacementMetadata(std::shared_ptr<ads::PlacementMetadata> metadata) {
    PlacementMetadata = std::move(metadata);
  }
};

/// The network's ad info as impression data.
std::shared_ptr<AdImpressionData> ImpressionDataOf(const platform::AdInfo& info);

/// One kind of ad of the network: its calls and notifications as futures and analytics events.
/// At most one load and one show are in flight.
class IAdUnit {
 public:
  virtual ~IAdUnit() = default;
  virtual AdResultFuture IsAvailable(const std::string& placement) = 0;
  virtual AdResultFuture Load(const std::string& placement) = 0;
  virtual AdResultFuture Show(const std::string& placement) = 0;
  virtual void ApplySettings(const AdSettings& settings) = 0;

  // Public so that the service can subscribe; the units raise it through `Raise`.
  engine::Event<std::shared_ptr<IronSourceAdAnalyticsEventArgs>> AdAnalyticsInfoUpdated;

 protected:
  IAdUnit(std::shared_ptr<IExecutor> executor, std::shared_ptr<platform::AdNetwork> agent)
      : _executor(std::move(executor)), _agent(std::move(agent)) {}
  // `info` is null for events that the network reports without ad info.
  void Raise(ads::AdType type, AdEventType event, const std::string& placement,
             const platform::AdInfo* info = nullptr);
  AdResultFuture Completed(bool succeed, const std::string& placement,
                           std::optional<std::string> error = std::nullopt) const;
  /// Notifications reach the unit only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  std::shared_ptr<IExecutor> _executor;
  std::shared_ptr<platform::AdNetwork> _agent;
};

/// Rewarded videos and interstitials, which differ only in a few calls.
class FullScreenAdUnit : public IAdUnit {
 public:
  AdResultFuture IsAvailable(const std::string& placement) override;
  AdResultFuture Load(const std::string& placement) override;
  AdResultFuture Show(const std::string& placement) override;
  // Affects only what happens after an ad closes; an explicit `Load` works either way.
  void ApplySettings(const AdSettings& settings) override {
    _enableAutoReloading = settings.EnableAutoReloading;
  }

 protected:
  using IAdUnit::IAdUnit;
  // The hooks below are called from requests and notifications, not from this class's constructor,
  // where the overrides could not be reached yet.
  virtual ads::AdType Kind() const = 0;
  virtual bool NetworkHasAd() = 0;
  virtual bool IsCapped(const std::string& placement) = 0;
  virtual void NetworkLoad() = 0;
  virtual void NetworkShow(const std::string& placement) = 0;

  // The network has an ad for the whole kind, while caps belong to placements: with an ad ready
  // and only "A" capped, "A" gives false and "B" true.
  bool IsAdAvailable(const std::string& placement) {
    return NetworkHasAd() && !IsCapped(placement);
  }
  void OnReady(const platform::AdInfo& info);
  void OnLoadFailed(const platform::AdError& error);
  void OnOpened(const platform::AdInfo& info);
  void OnShowFailed(const platform::AdError& error, const platform::AdInfo& info);
  void OnClicked(const platform::AdInfo& info);
  void OnClosed(const platform::AdInfo& info, bool rewarded);

  // Not empty while a load is in flight; set by `Load` and taken by `OnReady` or `OnLoadFailed`.
  std::string _placementOnLoad;
  // Not empty from an accepted `Show` until the ad closes or fails to show; clicks and rewards are
  // reported under it.
  std::string _placementOnScreen;
  // Futures of the latest load and show. They stay here after completion until the next accepted
  // request replaces them.
  ISettableFuture<AdResultPtr> _loadFuture;
  ISettableFuture<AdResultPtr> _showFuture;
  // On unless `ApplySettings` turns it off.
  bool _enableAutoReloading = true;
};

class RewardedVideoAdUnit final : public FullScreenAdUnit {
 public:
  RewardedVideoAdUnit(std::shared_ptr<IExecutor> executor,
                      std::shared_ptr<platform::AdNetwork> agent);
  // Resets the reward of the previous video before the shared flow starts a new one.
  AdResultFuture Show(const std::string& placement) override;

 protected:
  ads::AdType Kind() const override { return ads::AdType::RewardedVideo; }
  bool NetworkHasAd() override { return _agent->IsRewardedVideoAvailable(); }
  bool IsCapped(const std::string& placement) override {
    return _agent->IsRewardedVideoPlacementCapped(placement);
  }
  void NetworkLoad() override { _agent->LoadRewardedVideo(); }
  void NetworkShow(const std::string& placement) override { _agent->ShowRewardedVideo(placement); }

 private:
  // Whether the video on screen has earned its reward; read when it closes.
  bool _rewarded = false;
};

class InterstitialAdUnit final : public FullScreenAdUnit {
 public:
  InterstitialAdUnit(std::shared_ptr<IExecutor> executor,
                     std::shared_ptr<platform::AdNetwork> agent);

 protected:
  ads::AdType Kind() const override { return ads::AdType::Interstitial; }
  bool NetworkHasAd() override { return _agent->IsInterstitialReady(); }
  bool IsCapped(const std::string& placement) override {
    return _agent->IsInterstitialPlacementCapped(placement);
  }
  void NetworkLoad() override { _agent->LoadInterstitial(); }
  void NetworkShow(const std::string& placement) override { _agent->ShowInterstitial(placement); }
};

class BannerAdUnit final : public IAdUnit {
 public:
  static constexpr const char* LoadFailedErrorMsg = "Trying to show a banner while is loading.";
  static constexpr const char* LoadCappedFailedErrorMsg =
      "Trying to show a banner while is capped.";

  BannerAdUnit(std::shared_ptr<IExecutor> executor, std::shared_ptr<platform::AdNetwork> agent);
  // Banners alone need this, as full-screen ads end with a notification of their own.
  AdResultFuture Hide();
  AdResultFuture IsAvailable(const std::string& placement) override;
  AdResultFuture Load(const std::string& placement) override;
  AdResultFuture Show(const std::string& placement) override;
  void ApplySettings(const AdSettings& settings) override;

 private:
  // Raises `OnRequestStart` and `OnAdWillShow` together, since a banner is requested and shown in
  // one step.
  void RequestStartPair();

  // Used until `ApplySettings` replaces them; they are passed along with each `LoadBanner`, so a
  // change takes effect at the next `Show`.
  platform::BannerSize _bannerSize = platform::BannerSize::Smart;
  platform::BannerPlace _bannerPosition = platform::BannerPlace::Bottom;
  // Set by an accepted `Show` and cleared only by `Hide`, so it stays set after a load, failed or
  // not.
  std::string _placementOnScreen;
  ISettableFuture<AdResultPtr> _showFuture;
};

}  // namespace sdk::ads::bridge
