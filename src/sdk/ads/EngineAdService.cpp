/*
 * Wires up the ad service and gives the game its static entry to it. Both Init overloads only fill
 * in the arguments and place an injector in the live scope; they differ in the configuration
 * resolver they build. The injector's constructor stores factories, which fetch one another's
 * values on demand, so reading the service pulls in whatever it needs. Start-up therefore begins
 * at the first call to Service, not at Init, and the game's callbacks wait until then.
 */
#include "sdk/ads/EngineAdService.h"

#include "platform/storage/Folders.h"
#include "sdk/ads/AdSearchOptionFinder.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/common/collections/StorageDictionary.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/settings/CommonSettings.h"
#include "sdk/compliance/ComplianceService.h"
#include "sdk/marro/MarroService.h"

namespace sdk::ads {
namespace {

// The finder and the analytics both keep their files here. Outside the engine the folder is
// relative to the working directory.
std::string DataFolder(const CommonSettings&) {
  return CommonSettings::InEngine ? platform::Folders::Data() : std::string("tmp/");
}

/// Makes the ad injector of the live scope, unless it has one, with the configuration resolver
/// that `resolver` builds on the scope's executor.
void InitInScope(
    AdInjector::Arguments arguments,
    const std::function<std::shared_ptr<IAdConfigResolver>(std::shared_ptr<IExecutor>)>& resolver) {
  // The resolver needs the scope's executor, so it can only be made in here, where the scope is
  // known. The callback captures locals by reference and so must run before InitInScope returns.
  ScopedService::InitService<IAdService>([&](const ScopePtr& scope) {
    arguments.resolver =
        resolver(InjectorScope::GetInjector<ICommonInjector>(scope)->Executor.Value());
    AdInjector::Create(std::move(arguments), scope);
  });
}

}  // namespace

std::shared_ptr<AdInjector> AdInjector::Create(Arguments arguments, const ScopePtr& scope) {
  return InjectorScope::GetInjector<AdInjector>(
      scope, [&] { return std::make_shared<AdInjector>(std::move(arguments)); });
}

// The base class is initialized before the member, so it reads the settings before the arguments
// are moved away. The factories capture this, so they must not outlive the injector; as they run
// later, the order of the assignments is free.
AdInjector::AdInjector(Arguments arguments)
    : ConfigurableServiceInjector(arguments.settings), _arguments(std::move(arguments)) {
  ComplianceCheck = [] {
    return std::make_shared<ComplianceSdkCheck>(compliance::ComplianceService::Service());
  };
  // Read once, when the ad service is built: a later change of age is not seen.
  UserEligibility = [this] {
    // Under age gives false, and the returned function repeats that answer on each call.
    const bool eligible = !ComplianceCheck.Value()->UnderAge();
    return std::make_shared<std::function<bool()>>([eligible] { return eligible; });
  };
  UserIdResolver = [this] {
    const auto executor = Executor.Value();
    // The identifier is fetched by a callback, so the other service is not asked when the resolver
    // is built but when the resolver calls it. The value is at hand, so it is wrapped in a
    // completed future.
    return std::make_shared<DefaultUserIdResolver>(
        executor,
        [executor] {
          return CompletedFuture(*executor, marro::MarroService::Service()->GetIdentifier());
        },
        _arguments.userId);
  };
  AdOpportunityManager = [] { return std::make_shared<DefaultAdOpportunityManager>(); };
  AdSearchOptionFinder = [this] {
    // The namespace is needed because the injector has a member of the same name, which hides the
    // type.
    return std::make_shared<ads::AdSearchOptionFinder>(
        *ServiceSettings.Value(), _arguments.resolver, Executor.Value(),
        AdOpportunityManager.Value(), DataFolder(*CommonSettings.Value()));
  };
  RewardedVideoContentProvider = [] {
    return std::make_shared<ads::RewardedVideoContentProvider>();
  };
  AdAnalyticsRecordsResolver = [] { return std::make_shared<DefaultAdAnalyticsRecordsResolver>(); };
  CrashesReporter = [this] {
    return std::make_shared<DefaultCrashesReporter>(
        StorageDictionaryFactory.Value()->Create("ads_sdk_crs"),
        StorageDictionaryFactory.Value()->Create("ads_sdk_crc"));
  };
  // The return type is spelled out because the two branches build different classes. The finder
  // and opportunity manager are the ones the ad service uses, so the analytics see the same counts
  // and opportunities.
  AdAnalytics = [this]() -> std::shared_ptr<AbstractAnalytics> {
    AbstractAnalytics::Parts parts{Executor.Value(),
                                   AdAnalyticsRecordsResolver.Value(),
                                   CrashesReporter.Value(),
                                   AdSearchOptionFinder.Value(),
                                   AdOpportunityManager.Value(),
                                   DataFolder(*CommonSettings.Value())};
    if (!CommonSettings::InEngine) return std::make_shared<NullAdAnalytics>(std::move(parts));
    const auto analytics = std::make_shared<ZuraAdAnalytics>(
        analytics::EngineAnalyticsService::Service(), std::move(parts));
    // Started before it is handed out, so it is running when the service subscribes it to ad
    // events.
    analytics->Start();
    return analytics;
  };
  Service = [this] {
    AdService::Parts parts;
    parts.userIdResolver = UserIdResolver.Value();
    parts.userEligibility = *UserEligibility.Value();
    parts.mediation = _arguments.mediation;
    parts.finder = AdSearchOptionFinder.Value();
    parts.content = RewardedVideoContentProvider.Value();
    parts.analytics = AdAnalytics.Value();
    parts.executor = Executor.Value();
    parts.settings = ServiceSettings.Value();
    // The same resolver the finder was given, so start-up and trigger lookups work from one source
    // of configuration.
    parts.resolver = _arguments.resolver;
    // The service calls its listener without a null test, so a missing one is replaced by an
    // object that does nothing.
    parts.listener = _arguments.listener ? _arguments.listener
                                         : std::make_shared<NullAdConfigResolverListener>();
    parts.opportunities = AdOpportunityManager.Value();
    parts.compliance = ComplianceCheck.Value();
    const auto service = std::make_shared<AdService>(std::move(parts));
    // Comes after make_shared because Init needs a weak pointer to the service. With an empty
    // MediationAppId the failure callback runs right here, before Service has returned.
    service->Init(_arguments.onSuccess, _arguments.onFailure, _arguments.autoLoadableAds);
    return std::static_pointer_cast<IAdService>(service);
  };
}

void EngineAdService::Init(std::shared_ptr<AdSettings> settings,
                           std::shared_ptr<config::IConfigService> configService,
                           std::shared_ptr<IAdMediationService> mediation,
                           std::shared_ptr<IAdConfigResolverListener> listener,
                           IAdService::Success onSuccess, IAdService::Failure onFailure,
                           std::shared_ptr<AutoLoadableAds> autoLoadableAds,
                           std::optional<std::string> userId) {
  // The arguments are filled by position. The null is the resolver, which InitInScope puts in.
  InitInScope(
      {settings, mediation, nullptr, listener, onSuccess, onFailure, autoLoadableAds, userId},
      [&](std::shared_ptr<IExecutor> executor) {
        return std::make_shared<SDKAdConfigResolver>(executor, configService);
      });
}

void EngineAdService::Init(std::shared_ptr<AdSettings> settings, AdConfigPtr config,
                           std::shared_ptr<IAdMediationService> mediation,
                           IAdService::Success onSuccess, IAdService::Failure onFailure,
                           std::shared_ptr<AutoLoadableAds> autoLoadableAds,
                           std::optional<std::string> userId) {
  // This overload takes no listener, so the second null leads to the one that does nothing.
  InitInScope(
      {settings, mediation, nullptr, nullptr, onSuccess, onFailure, autoLoadableAds, userId},
      [&](std::shared_ptr<IExecutor> executor) {
        return std::make_shared<ProvidedAdConfigResolver>(executor, config);
      });
}

std::shared_ptr<IAdService> EngineAdService::Service() {
  return ScopedService::GetService<IAdService>();
}

}  // namespace sdk::ads
