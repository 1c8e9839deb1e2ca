#pragma once

#include "sdk/analytics/AnalyticsService.h"
#include "sdk/common/injection/ServiceInjector.h"

namespace sdk::analytics {

/// Builds each object of the analytics SDK at first use, and ties the client to pause and resume.
class AnalyticsInjector final
    : public ConfigurableServiceInjector<IAnalyticsService, AnalyticsSettings> {
 public:
  /// The scope's injector, made if there is none.
  static std::shared_ptr<AnalyticsInjector> Create(std::shared_ptr<AnalyticsSettings> settings,
                                                   AnalyticsCallbacks callbacks,
                                                   const ScopePtr& scope);
  /// The scope's injector; throws if there is none.
  static std::shared_ptr<AnalyticsInjector> Create(const ScopePtr& scope = nullptr);

  AnalyticsInjector(std::shared_ptr<AnalyticsSettings> settings, AnalyticsCallbacks callbacks);
  void Dispose() override;

  const AnalyticsCallbacks Callbacks;
  LazyService<MessageStore> AnalyticsStore;
  LazyService<analytics::MessageBoxQueue> MessageBoxQueue;
  LazyService<IMessageBoxPersistence> MessageBoxPersistence;
  LazyService<analytics::AnalyticsSender> AnalyticsSender;
  LazyService<ZuraAnalytics> Zura;
  LazyService<AnalyticsIdentifiers> Identifiers;
  LazyService<AnalyticsStatus> Status;
  LazyService<AnalyticsGeoDistanceEmbedder> GeoDistanceEmbedder;

 private:
  void PostInit() override;
  std::string PersistencePath() const;
  std::shared_ptr<AnalyticsIdentifiers> CreateAnalyticsIdentifiers();
};

}  // namespace sdk::analytics
