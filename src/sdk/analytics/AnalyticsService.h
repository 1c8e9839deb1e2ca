/*
 * Declares the object that applications talk to for analytics. Session and observer calls go to
 * the client, identifier calls go to the identifiers, and status handlers go to the status object.
 * The one-shot event methods come from a second base, which is built on the same client, so both
 * ways of raising events share one session.
 */
#pragma once

#include "sdk/analytics/IAnalyticsService.h"
#include "sdk/analytics/client/GeoDistanceEmbedder.h"
#include "sdk/analytics/client/ZuraAnalytics.h"

namespace sdk::analytics {

/// The facade. Beyond the interface it has a one-shot method for every event, and identifier
/// providers, which `SetIdentifier` has superseded.
class AnalyticsService final : public IAnalyticsService, public OneShotEvents {
 public:
  // The arguments have to be the same objects the client was built with; otherwise identifiers and
  // status changed here would not be the ones it uses.
  AnalyticsService(std::shared_ptr<ZuraAnalytics> zura, std::shared_ptr<AnalyticsIdentifiers> ids,
                   std::shared_ptr<AnalyticsStatus> status,
                   std::shared_ptr<AnalyticsGeoDistanceEmbedder> embedder);

  void AppInitialized() override;
  // Read from the client at each call, so callers should ask again instead of keeping the value
  // across sessions.
  event::UUID SessionUuid() const override { return _zura->SessionUuid(); }
  void SetOptimizationEvaluationUuid(const engine::Guid& guid) override;
  void SetConfigFingerprint(const event::Text& fingerprint) override {
    _ids->SetConfigFingerprint(fingerprint);
  }
  void AddStatusHandler(const AnalyticsStatusNotification& handler,
                        AnalyticsStatus::Types types) override;
  void RemoveStatusHandler(const AnalyticsStatusNotification& handler,
                           AnalyticsStatus::Types types) override;
  // Observers live in the client's own list, so they belong to the client and not to this facade.
  void AddEventObserver(const EventObserver& observer) override { _zura->Observers.Add(observer); }
  void RemoveEventObserver(const EventObserver& observer) override {
    _zura->Observers.Remove(observer);
  }
  void SetIdentifier(event::IdType type, const event::Text& id) override {
    _ids->SetIdentifier(type, id);
  }
  void RefreshIdentifiers() override { _ids->RefreshIdentifiers(); }
  void SetAgeState(std::optional<event::AgeClass> ageClass,
                   std::optional<event::AgeClass> previousAgeClass) override;
  void SetPushNotificationsRestricted(bool restricted) override;
  std::shared_ptr<event::GeoDistanceEmbeddedPoint> EmbedGeoDistancePoint(
      const Coordinate& coordinate) override;

  /// Any of the three kinds of `AnalyticsIdentifiers::Providers`.
  [[deprecated("Uset SetIdentifier() instead")]] void AddIdentifierProvider(const auto& provider) {
    // `EditProviders` is the shared way in for adding and removing. The template accepts whatever
    // provider kinds `AddProvider` has an overload for, and others fail to compile.
    _ids->EditProviders().AddProvider(provider);
  }
  [[deprecated("Uset ClearIdentifier() instead")]] void RemoveIdentifierProvider(
      const auto& provider) {
    _ids->EditProviders().RemoveProvider(provider);
  }

 private:
  // The same client that both bases received in the constructor.
  std::shared_ptr<ZuraAnalytics> _zura;
  std::shared_ptr<AnalyticsIdentifiers> _ids;
  std::shared_ptr<AnalyticsStatus> _status;
  std::shared_ptr<AnalyticsGeoDistanceEmbedder> _geoDistanceEmbedder;
};

}  // namespace sdk::analytics
