#pragma once

#include "game/services/ads/AdsConfig.h"
#include "sdk/ads/AdOpportunity.h"

namespace sdk::ads {
class IAdService;
class IAdMediationService;
class AdEventResult;
}  // namespace sdk::ads

namespace quillmoor {

/// The game's kind of ad.
enum class AdType { Rewarded, Interstitial, Banner };
enum class AdState { Loaded, NotLoaded };

/// One ad unit of the mediation configuration.
struct AdUnitData {
  ENGINE_STRUCT(AdUnitData)

  AdPlacement Placement() const { return placement; }
  const std::string& GetAdUnitForPlatform(bool apple) const {
    return apple ? iosAdUnit : androidAdUnit;
  }

  AdPlacement placement = AdPlacement::Other;
  std::string androidAdUnit;
  std::string iosAdUnit;
};

/// The game's app keys and ad units at the mediation network.
class AdsMediationServiceConfig : public Asset {
  ENGINE_TYPE(AdsMediationServiceConfig, Asset)

 public:
  const std::string& GetGameIDForPlatform(bool apple) const {
    return apple ? iOSGameID : androidGameID;
  }

  std::string androidGameID;
  std::string iOSGameID;
  std::vector<AdUnitData> rewardedAdsData;
  std::vector<AdUnitData> interstitialAdsData;
};

using AdResult = std::shared_ptr<sdk::ads::AdEventResult>;

/// Hears what happens to the ads of the mediator.
class IAdListener {
 public:
  virtual ~IAdListener() = default;
  virtual void OnAdLoaded(AdPlacement placement, AdType type, const AdResult& result) = 0;
  virtual void OnAdFailedToLoad(AdPlacement placement, AdType type, const AdResult& result) = 0;
  virtual void OnAdShowed(AdPlacement placement, AdType type, const AdResult& result) = 0;
  virtual void OnAdFailedToShow(AdPlacement placement, AdType type, const AdResult& result) = 0;
  virtual void OnAdClosed(AdPlacement placement, AdType type, const AdResult& result) = 0;
  virtual void OnAdClicked(AdPlacement placement, AdType type, const AdResult& result) = 0;
  virtual void OnAdUserRewarded(AdPlacement placement, AdType type, const AdResult& result) = 0;
};

/// Listeners in subscription order; a listener subscribed twice is called twice.
class SubscriberHandler {
 public:
  void Subscribe(std::weak_ptr<IAdListener> listener) {
    _subscriptions.push_back(std::move(listener));
  }
  void Unsubscribe(const std::shared_ptr<IAdListener>& listener);
  void Call(const std::function<void(IAdListener&)>& action) const;

 private:
  std::vector<std::weak_ptr<IAdListener>> _subscriptions;
};

/// How the ad policy talks to ads.
class IAdsMediator {
 public:
  virtual ~IAdsMediator() = default;
  virtual std::string AdProvider() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void InitMediator(std::function<void()> onInitCompleted) = 0;
  virtual void SubscribeListener(std::shared_ptr<IAdListener> listener) = 0;
  virtual void UnsubscribeListener(std::shared_ptr<IAdListener> listener) = 0;
  virtual void ShowAd(AdPlacement placement, AdType type) = 0;
  /// Never waits: false while the answer is pending.
  virtual bool IsAdLoaded(AdPlacement placement, AdType type) = 0;
  virtual void ReloadAllAds() = 0;
  virtual void TrackAdOpportunityResultForTrigger(
      sdk::ads::AdType type, sdk::ads::AdOpportunityActionResult result,
      std::vector<sdk::ads::AdOpportunityActionResult> options) = 0;
};

/// A mediator that tells its listeners, in subscription order.
class ListeningMediator : public IAdsMediator {
 public:
  void SubscribeListener(std::shared_ptr<IAdListener> listener) override {
    _subscriptions.Subscribe(listener);
  }
  void UnsubscribeListener(std::shared_ptr<IAdListener> listener) override {
    _subscriptions.Unsubscribe(listener);
  }

 protected:
  SubscriberHandler _subscriptions;
};

/// The SDK's ad kind of a game kind.
sdk::ads::AdType ToSdkAdType(AdType type);

/// The game's side of the ads SDK: turns the ad units into the SDK's placements and triggers,
/// starts it over the mediation network, and tells its listeners every outcome.
class AdsSDKMediationBridge final : public ListeningMediator,
                                    public IAdListener,
                                    public std::enable_shared_from_this<AdsSDKMediationBridge> {
 public:
  explicit AdsSDKMediationBridge(Shared<AdsMediationServiceConfig> config)
      : _config(std::move(config)) {}

  std::string AdProvider() const override { return "IronSource"; }
  bool IsInitialized() const override { return _isInitialized; }
  void InitMediator(std::function<void()> onInitCompleted) override;
  void ShowAd(AdPlacement placement, AdType type) override;
  bool IsAdLoaded(AdPlacement placement, AdType type) override;
  void ReloadAllAds() override;
  void TrackAdOpportunityResultForTrigger(
      sdk::ads::AdType type, sdk::ads::AdOpportunityActionResult result,
      std::vector<sdk::ads::AdOpportunityActionResult> options) override;

  void OnAdLoaded(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdFailedToLoad(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdShowed(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdFailedToShow(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdClosed(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdClicked(AdPlacement placement, AdType type, const AdResult& result) override;
  void OnAdUserRewarded(AdPlacement placement, AdType type, const AdResult& result) override;

 private:
  void LoadAdForPlacement(AdPlacement placement, AdType type);

  std::shared_ptr<sdk::ads::IAdService> _adsService;
  std::shared_ptr<sdk::ads::IAdMediationService> _adMediator;
  Shared<AdsMediationServiceConfig> _config;
  std::function<void()> _onInitCompleted;
  bool _isInitialized = false;
};

/// Pretends to show ads; for builds without the mediation network. The game does not make one.
class DummyAdsMediatorBridge final : public ListeningMediator {
 public:
  std::string AdProvider() const override { return "DummyMediator"; }
  bool IsInitialized() const override { return _isInitialized; }
  void InitMediator(std::function<void()> onInitCompleted) override;
  void ShowAd(AdPlacement placement, AdType type) override;
  bool IsAdLoaded(AdPlacement, AdType) override { return true; }
  void ReloadAllAds() override {}
  void TrackAdOpportunityResultForTrigger(
      sdk::ads::AdType type, sdk::ads::AdOpportunityActionResult result,
      std::vector<sdk::ads::AdOpportunityActionResult> options) override;

 private:
  bool _isInitialized = false;
};

/// One ad unit of a network, wrapped for a placement. The game makes none; a build without the
/// ads SDK can register its own with `AdsMediationFactory`.
class IAdWrapper {
 public:
  virtual ~IAdWrapper() = default;
  virtual std::string AdUnitID() const = 0;
  virtual void SetAdUnitID(std::string id) = 0;
  virtual AdPlacement Placement() const = 0;
  virtual quillmoor::AdType AdType() const = 0;
  virtual AdState State() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Setup(AdPlacement placement, std::string adUnitId, bool loadOnCreation) = 0;
  virtual void LoadAd() = 0;
  virtual void ShowAd() = 0;
  virtual void Dispose() = 0;
  virtual void SubscribeListener(std::shared_ptr<IAdListener> listener) = 0;
  virtual void UnsubscribeListener(std::shared_ptr<IAdListener> listener) = 0;
};

/// Per-placement ad wrappers of one kind, made from the mediation configuration's units.
template <class Wrapper>
  requires std::derived_from<Wrapper, IAdWrapper>
class AdsMediationFactory {
 public:
  /// The first unit of a placement wins; a later one is refused with an error.
  explicit AdsMediationFactory(const std::vector<AdUnitData>& adUnits, bool apple = false) {
    for (const AdUnitData& unit : adUnits) {
      if (Find(unit.placement)) {
        Log::Error("There are multiple requests to register the add with placement {}",
                   EnumName(unit.placement));
        continue;
      }
      const auto wrapper = std::make_shared<Wrapper>();
      wrapper->Setup(unit.placement, unit.GetAdUnitForPlatform(apple), true);
      _adWrappers.emplace_back(unit.placement, wrapper);
    }
  }

  std::string GetAdUnitID(AdPlacement placement) const {
    const auto wrapper = Find(placement);
    return wrapper ? wrapper->AdUnitID() : std::string();
  }
  void LoadAd(AdPlacement placement) {
    if (const auto wrapper = Find(placement)) return wrapper->LoadAd();
    Log::Error("The ad doesn't exist");
  }
  void ReloadAllAds() {
    for (const auto& [placement, wrapper] : _adWrappers) wrapper->LoadAd();
  }
  void ShowAd(AdPlacement placement) {
    const auto wrapper = Find(placement);
    if (!wrapper) return Log::Error("The {} ad is not possible to show", EnumName(placement));
    if (!wrapper->IsLoaded()) Log::Info("AD STATE: {}", EnumName(wrapper->State()));
    Log::Info("Showing {} Ad", EnumName(placement));
    wrapper->ShowAd();
  }
  bool IsAdLoaded(AdPlacement placement) const {
    const auto wrapper = Find(placement);
    return wrapper && wrapper->IsLoaded();
  }
  void SubscribeListener(const std::shared_ptr<IAdListener>& listener) {
    for (const auto& [placement, wrapper] : _adWrappers) wrapper->SubscribeListener(listener);
  }
  void UnsubscribeListener(const std::shared_ptr<IAdListener>& listener) {
    for (const auto& [placement, wrapper] : _adWrappers) wrapper->UnsubscribeListener(listener);
  }

 private:
  std::shared_ptr<Wrapper> Find(AdPlacement placement) const {
    for (const auto& [each, wrapper] : _adWrappers) {
      if (each == placement) return wrapper;
    }
    return nullptr;
  }

  std::vector<std::pair<AdPlacement, std::shared_ptr<Wrapper>>> _adWrappers;
};

}  // namespace quillmoor
