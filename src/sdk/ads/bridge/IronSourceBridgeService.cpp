/*
 * Connects the SDK's mediation interface to the ad units and wires both together through an
 * injector. `SetupMediation` must come first: it fills the placement finder, subscribes to the
 * units, applies the settings and starts the network. Until the network reports back,
 * availability, load and show requests get a default result. After that each one is resolved to a
 * placement id and passed to the unit of its kind. Analytics flow the other way, from unit to
 * service, gaining placement metadata before they are passed on.
 */
#include "sdk/ads/bridge/IronSourceBridgeService.h"

#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/logging/LoggerManager.h"
#include "sdk/common/settings/CommonSettings.h"

namespace sdk::ads::bridge {
namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.IronSourceBridgeSdk.IronSourceBridgeService");

// Falls back to the number for a value without a name, so an unnamed 42 is logged as "42".
std::string TypeText(AdType type) {
  const std::string name(engine::EnumName(type));
  return name.empty() ? std::to_string(static_cast<int>(type)) : name;
}

/// Whether the kind of ad has a unit; of any other kind an error is logged.
bool HasAUnit(AdType type) {
  if (type == AdType::Banner || type == AdType::Interstitial || type == AdType::RewardedVideo)
    return true;
  Log.Error("There's no matched Ad Type of " + TypeText(type));
  return false;
}

}  // namespace

void IronSourceBridgeService::Init(std::shared_ptr<IronSourceBridgeSettings> settings) {
  ScopedService::InitService<IAdMediationService>([&](const ScopePtr& scope) {
    IronSourceBridgeInjector::Create(
        settings ? settings : IronSourceBridgeSettingsBuilder::Create().Build(), scope);
  });
}

std::shared_ptr<IAdMediationService> IronSourceBridgeService::Service() {
  return ScopedService::GetService<IAdMediationService>();
}

IronSourceBridgeService::IronSourceBridgeService(std::shared_ptr<IExecutor> executor,
                                                 std::shared_ptr<platform::AdNetwork> agent,
                                                 Units units)
    : _executor(std::move(executor)),
      _ironSourceAgent(std::move(agent)),
      _units(std::move(units)) {}

// Has effect once: calls made while the network is starting or after it has started return at the
// first line. `settings` must not be null, whereas `config` may be.
void IronSourceBridgeService::SetupMediation(std::shared_ptr<AdSettings> settings,
                                             AdConfigPtr config,
                                             std::optional<std::string> userId) {
  if (_ironSourceSDKInitialized || _initializingIronSourceSDK) return;
  _initializingIronSourceSDK = true;
  // The pointer shares ownership of `config` but points at the list inside it, so the placements
  // are not copied and live as long as the finder keeps the pointer.
  _units.finder->SetupPlacements(
      config && config->Placements
          ? std::shared_ptr<const std::vector<Placement>>(config, &*config->Placements)
          : nullptr);
  const std::weak_ptr<bool> alive = _alive;
  // The units can outlive the service because they are shared, so the handler tests the service's
  // token before it uses `this`.
  const auto forward = [this, alive](std::shared_ptr<IronSourceAdAnalyticsEventArgs> args) {
    if (alive.lock()) Forward(args);
  };
  // Subscription and settings come before `Init`, so an event or notification raised during that
  // call finds the units ready.
  for (IAdUnit* unit : std::initializer_list<IAdUnit*>{
           _units.interstitial.get(), _units.rewardedVideo.get(), _units.banner.get()}) {
    unit->AdAnalyticsInfoUpdated.AddOwnerless(forward);
    unit->ApplySettings(*settings);
  }
  _ironSourceAgent->Init(settings->MediationAppId, [this, alive] {
    if (alive.lock()) OnNetworkStarted();
  });
  // A missing user id is passed on as an empty string.
  SetUserId(userId.value_or(""));
}

void IronSourceBridgeService::OnNetworkStarted() {
  Log.Debug("Validating IronSource integration");
  _ironSourceAgent->ValidateIntegration();
  // Both flags change before the event goes out, so a handler that loads an ad at once gets past
  // the check in `Dispatch`.
  _initializingIronSourceSDK = false;
  _ironSourceSDKInitialized = true;
  Log.Debug("SDK initialized :)");
  OnAdMediationEvent(std::make_shared<InitializedEventArgs>());
}

// Changes the unit's own argument object rather than a copy. An event without a placement is
// looked up under an empty id.
void IronSourceBridgeService::Forward(const std::shared_ptr<IronSourceAdAnalyticsEventArgs>& args) {
  args->UpdatePlacementMetadata(
      _units.finder->GetPlacementMetadataById(args->PlacementId.value_or("")));
  AdAnalyticsInfoUpdated(args);
}

AdResultFuture IronSourceBridgeService::DefaultResult() const {
  return CompletedFuture(*_executor, std::make_shared<AdEventResult>());
}

// Gives the default result when no placement matches or the network has not started. The placement
// is looked up first, so the error for a kind without a unit is logged here only if a placement
// was found and the network runs.
AdResultFuture IronSourceBridgeService::Dispatch(Operation operation, AdType type,
                                                 const AdSearchOptions* options) {
  const auto placement = _units.finder->GetPlacementIdBySearchOptions(type, options);
  if (!placement || !_ironSourceSDKInitialized) return DefaultResult();
  IAdUnit* unit = nullptr;
  switch (type) {
    case AdType::Banner:
      unit = _units.banner.get();
      break;
    case AdType::Interstitial:
      unit = _units.interstitial.get();
      break;
    case AdType::RewardedVideo:
      unit = _units.rewardedVideo.get();
      break;
    default:
      Log.Error("There's no matched Ad Type of " + TypeText(type));
      return DefaultResult();
  }
  switch (operation) {
    case Operation::IsAvailable:
      return unit->IsAvailable(*placement);
    case Operation::Load:
      return unit->Load(*placement);
    case Operation::Show:
      return unit->Show(*placement);
  }
  // Reached only by a value outside the enumeration, as each named operation returns above.
  return DefaultResult();
}

AdResultFuture IronSourceBridgeService::IsAdAvailable(AdType type,
                                                      std::shared_ptr<AdSearchOptions> options) {
  // No `HasAUnit` test here, unlike loading and showing, so asking about an unsupported kind
  // before the start logs no error from this class.
  return Dispatch(Operation::IsAvailable, type, options.get());
}

AdResultFuture IronSourceBridgeService::LoadAd(AdType type,
                                               std::shared_ptr<AdSearchOptions> options) {
  // Tested before `Dispatch`, so an unsupported kind is logged even when it has no placement or
  // the network has not started.
  if (!HasAUnit(type)) return DefaultResult();
  return Dispatch(Operation::Load, type, options.get());
}

AdResultFuture IronSourceBridgeService::ShowAd(AdType type,
                                               std::shared_ptr<AdSearchOptions> options) {
  if (!HasAUnit(type)) return DefaultResult();
  return Dispatch(Operation::Show, type, options.get());
}

// The search options are ignored because the banner unit remembers its own placement. The call
// goes straight to the unit, without the check for a started network.
AdResultFuture IronSourceBridgeService::HideAd(AdType type, std::shared_ptr<AdSearchOptions>) {
  if (type == AdType::Banner) return _units.banner->Hide();
  Log.Info(
      "This function is only for Banner Ads. You don't need hide ads for other types. "
      "Current Ad Type is " +
      TypeText(type));
  return DefaultResult();
}

void IronSourceBridgeService::ShowDebugTool() {
  Log.Warn("ShowDebugTool method is not available on this service");
}

// This setter and the three below go straight to the network and do not wait for `SetupMediation`.
void IronSourceBridgeService::SetConsent(bool consent) { _ironSourceAgent->SetConsent(consent); }
void IronSourceBridgeService::SetUserId(const std::string& userId) {
  _ironSourceAgent->SetUserId(userId);
}
void IronSourceBridgeService::SetIsChildDirected(bool childDirected) {
  // The flag is sent as the text "true" or "false", as is the one below.
  _ironSourceAgent->SetMetaData("is_child_directed", childDirected ? "true" : "false");
}
void IronSourceBridgeService::SetDoNotSellPersonalInformation(bool doNotSell) {
  _ironSourceAgent->SetMetaData("do_not_sell", doNotSell ? "true" : "false");
}

std::shared_ptr<IronSourceBridgeInjector> IronSourceBridgeInjector::Create(
    std::shared_ptr<IronSourceBridgeSettings> settings, const ScopePtr& scope) {
  // `settings` are used only if the scope asks for a new injector.
  return InjectorScope::GetInjector<IronSourceBridgeInjector>(
      scope, [&] { return std::make_shared<IronSourceBridgeInjector>(settings); });
}

IronSourceBridgeInjector::IronSourceBridgeInjector(
    std::shared_ptr<IronSourceBridgeSettings> settings)
    : ConfigurableServiceInjector(std::move(settings)) {
  // Throws instead of yielding null, so the units and the service can use the network without
  // testing it. The error appears when the network is first asked for, not when the injector is
  // built.
  IronSourceAgent = []() -> std::shared_ptr<platform::AdNetwork> {
    const auto network = platform::AdNetwork::Instance();
    if (!network) throw std::runtime_error("There is no ad network on this device");
    return network;
  };
  PlacementFinder = [] { return std::make_shared<IronSourcePlacementFinder>(); };
  // The factories capture `this`, so the injector must be alive when they run. `bridge::` is
  // needed because the member of the same name hides the class.
  InterstitialAdUnit = [this] {
    return std::make_shared<bridge::InterstitialAdUnit>(Executor.Value(), IronSourceAgent.Value());
  };
  RewardedVideoAdUnit = [this] {
    return std::make_shared<bridge::RewardedVideoAdUnit>(Executor.Value(), IronSourceAgent.Value());
  };
  BannerAdUnit = [this] {
    return std::make_shared<bridge::BannerAdUnit>(Executor.Value(), IronSourceAgent.Value());
  };
  // Building the service also builds the three units, and so registers their listeners before
  // `SetupMediation` can start the network.
  Service = [this] {
    return std::make_shared<IronSourceBridgeService>(
        Executor.Value(), IronSourceAgent.Value(),
        IronSourceBridgeService::Units{PlacementFinder.Value(), InterstitialAdUnit.Value(),
                                       RewardedVideoAdUnit.Value(), BannerAdUnit.Value()});
  };
}

}  // namespace sdk::ads::bridge
