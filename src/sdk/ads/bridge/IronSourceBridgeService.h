/*
 * Declares the mediation service, its settings and the injector that builds it. `Init` prepares
 * the injector in a scope, `Service` fetches the service from it, and `SetupMediation` starts the
 * network. The service keeps two flags for that start and passes each ad request to one of the
 * units it was given.
 */
#pragma once

#include "sdk/ads/bridge/AdUnits.h"
#include "sdk/ads/bridge/PlacementFinder.h"
#include "sdk/common/injection/ServiceInjector.h"

namespace sdk::ads::bridge {

/// The bridge's settings; it reads none of them.
class IronSourceBridgeSettings final : public ServiceSettings {};

class IronSourceBridgeSettingsBuilder {
 public:
  // Copies of a builder share one settings object, and repeated calls of `Build` on them return
  // that same object.
  static IronSourceBridgeSettingsBuilder Create() { return {}; }
  std::shared_ptr<IronSourceBridgeSettings> Build() const { return _settings; }

 private:
  std::shared_ptr<IronSourceBridgeSettings> _settings =
      std::make_shared<IronSourceBridgeSettings>();
};

/// The ad SDK's mediation bridge over the network's plug-in: starts the network once, turns each
/// request into a placement and hands it to the unit of its kind, and forwards the units'
/// analytics with the placement's metadata.
class IronSourceBridgeService final : public IAdMediationService,
                                      public IAdMediationEventDispatcher {
 public:
  // The full-screen units are held by their shared base, as only the common requests are used. The
  // banner is held by its own class because `HideAd` needs `Hide`, which the base does not have.
  struct Units {
    std::shared_ptr<IronSourcePlacementFinder> finder;
    std::shared_ptr<FullScreenAdUnit> interstitial;
    std::shared_ptr<FullScreenAdUnit> rewardedVideo;
    std::shared_ptr<BannerAdUnit> banner;
  };

  /// Once per live injector scope; nothing is started.
  static void Init(std::shared_ptr<IronSourceBridgeSettings> settings = nullptr);
  /// Throws before `Init`.
  static std::shared_ptr<IAdMediationService> Service();

  // Only stores what it is given; the units are subscribed to later, in `SetupMediation`.
  IronSourceBridgeService(std::shared_ptr<IExecutor> executor,
                          std::shared_ptr<platform::AdNetwork> agent, Units units);

  void SetupMediation(std::shared_ptr<AdSettings> settings, AdConfigPtr config,
                      std::optional<std::string> userId) override;
  AdResultFuture IsAdAvailable(AdType type, std::shared_ptr<AdSearchOptions> options) override;
  AdResultFuture LoadAd(AdType type, std::shared_ptr<AdSearchOptions> options) override;
  AdResultFuture ShowAd(AdType type, std::shared_ptr<AdSearchOptions> options) override;
  AdResultFuture HideAd(AdType type, std::shared_ptr<AdSearchOptions> options) override;
  void ShowDebugTool() override;
  void SetConsent(bool consent) override;
  void SetUserId(const std::string& userId) override;
  void SetIsChildDirected(bool childDirected) override;
  void SetDoNotSellPersonalInformation(bool doNotSell) override;

  // True only after the network's start callback has run, which may be later than the return of
  // `SetupMediation`.
  bool Started() const { return _ironSourceSDKInitialized; }

 private:
  // Lets the three requests share the placement lookup, the start check and the choice of unit in
  // `Dispatch`.
  enum class Operation { IsAvailable, Load, Show };
  AdResultFuture Dispatch(Operation operation, AdType type, const AdSearchOptions* options);
  AdResultFuture DefaultResult() const;
  void OnNetworkStarted();
  void Forward(const std::shared_ptr<IronSourceAdAnalyticsEventArgs>& args);

  std::shared_ptr<IExecutor> _executor;
  std::shared_ptr<platform::AdNetwork> _ironSourceAgent;
  Units _units;
  // At most one of the two flags is true: the first from `SetupMediation` until the start
  // callback, the second from then on. Either one blocks another setup.
  bool _initializingIronSourceSDK = false;
  bool _ironSourceSDKInitialized = false;
  // Callbacks hold it weakly and test it before touching the service, so they do nothing once the
  // service is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class IronSourceBridgeInjector final
    : public ConfigurableServiceInjector<IAdMediationService, IronSourceBridgeSettings> {
 public:
  static std::shared_ptr<IronSourceBridgeInjector> Create(
      std::shared_ptr<IronSourceBridgeSettings> settings, const ScopePtr& scope = nullptr);
  explicit IronSourceBridgeInjector(std::shared_ptr<IronSourceBridgeSettings> settings);

  // The factories are set in the constructor. The units and the service take the network from
  // here, so a replacement has to be in place before they are built.
  LazyService<platform::AdNetwork> IronSourceAgent;
  LazyService<IronSourcePlacementFinder> PlacementFinder;
  LazyService<InterstitialAdUnit> InterstitialAdUnit;
  LazyService<RewardedVideoAdUnit> RewardedVideoAdUnit;
  LazyService<BannerAdUnit> BannerAdUnit;
};

}  // namespace sdk::ads::bridge
