#pragma once

#include "sdk/ads/AdService.h"
#include "sdk/common/injection/ServiceInjector.h"

namespace sdk::config {
class IConfigService;
}

namespace sdk::ads {

/// Everything the ad service is built from, each made at first use.
class AdInjector final : public ConfigurableServiceInjector<IAdService, AdSettings> {
 public:
  struct Arguments {
    std::shared_ptr<AdSettings> settings;
    std::shared_ptr<IAdMediationService> mediation;
    std::shared_ptr<IAdConfigResolver> resolver;  ///< Made by `Create`.
    std::shared_ptr<IAdConfigResolverListener> listener;
    IAdService::Success onSuccess;
    IAdService::Failure onFailure;
    std::shared_ptr<AutoLoadableAds> autoLoadableAds;
    std::optional<std::string> userId;
  };

  /// The scope's injector, made when it has none. The arguments carry the resolver: of the remote
  /// root, or of the configuration the game built.
  static std::shared_ptr<AdInjector> Create(Arguments arguments, const ScopePtr& scope = nullptr);

  explicit AdInjector(Arguments arguments);

  LazyService<std::function<bool()>> UserEligibility;
  LazyService<IUserIdResolver> UserIdResolver;
  LazyService<AdSearchOptionFinder> AdSearchOptionFinder;
  LazyService<RewardedVideoContentProvider> RewardedVideoContentProvider;
  LazyService<AbstractAnalytics> AdAnalytics;
  LazyService<DefaultAdAnalyticsRecordsResolver> AdAnalyticsRecordsResolver;
  LazyService<DefaultCrashesReporter> CrashesReporter;
  LazyService<DefaultAdOpportunityManager> AdOpportunityManager;
  LazyService<IComplianceCheck> ComplianceCheck;

 private:
  Arguments _arguments;
};

/// The game's entry to the ad SDK.
class EngineAdService {
 public:
  /// Once per live injector scope; a second call changes nothing.
  static void Init(std::shared_ptr<AdSettings> settings,
                   std::shared_ptr<config::IConfigService> configService,
                   std::shared_ptr<IAdMediationService> mediation,
                   std::shared_ptr<IAdConfigResolverListener> listener = nullptr,
                   IAdService::Success onSuccess = nullptr, IAdService::Failure onFailure = nullptr,
                   std::shared_ptr<AutoLoadableAds> autoLoadableAds = nullptr,
                   std::optional<std::string> userId = std::nullopt);
  static void Init(std::shared_ptr<AdSettings> settings, AdConfigPtr config,
                   std::shared_ptr<IAdMediationService> mediation,
                   IAdService::Success onSuccess = nullptr, IAdService::Failure onFailure = nullptr,
                   std::shared_ptr<AutoLoadableAds> autoLoadableAds = nullptr,
                   std::optional<std::string> userId = std::nullopt);
  /// Builds the service at the first read; throws before `Init`.
  static std::shared_ptr<IAdService> Service();
};

/// Typed reads of loosely typed dictionaries.
class IDictionaryExtensions {
 public:
  template <class Map, class Result, class Converter>
  static bool TryGetTypedValue(const Map& map, const typename Map::key_type& key, Result& value,
                               Converter convert) {
    const auto found = map.find(key);
    value = found == map.end() ? Result{} : convert(found->second);
    return found != map.end();
  }
  template <class Map, class Result>
  static bool TryGetTypedValue(const Map& map, const typename Map::key_type& key, Result& value) {
    const auto found = map.find(key);
    value = Result{};
    if (found == map.end()) return false;
    if constexpr (std::is_convertible_v<typename Map::mapped_type, Result>) {
      value = found->second;
      return true;
    } else {
      return false;
    }
  }
  /// The stored text's enumeration value, by name ignoring case.
  template <class Map, class Enum>
  static bool TryGetTypedEnumValue(const Map& map, const typename Map::key_type& key, Enum& value) {
    value = Enum{};
    const auto found = map.find(key);
    if (found == map.end()) return false;
    const auto parsed = engine::ParseEnum<Enum>(found->second, true);
    if (parsed) value = *parsed;
    return parsed.has_value();
  }
};

}  // namespace sdk::ads
