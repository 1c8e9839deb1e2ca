/*
 * Forwards the public analytics calls to the client, the identifiers, the status and the geo
 * embedder, adding a few checks and ordering rules on the way. It keeps no state beyond these
 * shared objects, so what a call changes is seen by the others that hold them.
 */
#include "sdk/analytics/AnalyticsService.h"

#include "sdk/common/utils/Error.h"

namespace sdk::analytics {

// `zura` goes to both bases and a member, so it is copied while the other arguments are moved.
AnalyticsService::AnalyticsService(std::shared_ptr<ZuraAnalytics> zura,
                                   std::shared_ptr<AnalyticsIdentifiers> ids,
                                   std::shared_ptr<AnalyticsStatus> status,
                                   std::shared_ptr<AnalyticsGeoDistanceEmbedder> embedder)
    : IAnalyticsService(zura),
      OneShotEvents(zura),
      _zura(zura),
      _ids(std::move(ids)),
      _status(std::move(status)),
      _geoDistanceEmbedder(std::move(embedder)) {}

void AnalyticsService::AppInitialized() {
  // The identifiers are told first, so the client's own initialization runs after theirs.
  _ids->AppInitialized();
  _zura->AppInitialize();
}

void AnalyticsService::SetOptimizationEvaluationUuid(const engine::Guid& guid) {
  // Throws before anything is changed, so an earlier UUID stays in place.
  if (guid.IsEmpty()) throw Exception("The optimization evaluation UUID must not be empty");
  _ids->SetOptimizationEvaluationUuid(event::UUID::Create(guid));
}

void AnalyticsService::AddStatusHandler(const AnalyticsStatusNotification& handler,
                                        AnalyticsStatus::Types types) {
  _status->AddHandler(handler, std::move(types));
  // The new handler is called at once with the current status, whatever `types` says, so it learns
  // the state without waiting for a change. It must be ready to run before it is added, and it
  // stays registered if this call throws.
  handler(*_status);
}

void AnalyticsService::RemoveStatusHandler(const AnalyticsStatusNotification& handler,
                                           AnalyticsStatus::Types types) {
  _status->RemoveHandler(handler, std::move(types));
}

void AnalyticsService::SetAgeState(std::optional<event::AgeClass> ageClass,
                                   std::optional<event::AgeClass> previousAgeClass) {
  _zura->SetAgeState(ageClass, previousAgeClass);
}

void AnalyticsService::SetPushNotificationsRestricted(bool restricted) {
  _zura->SetPushNotificationsRestricted(restricted);
}

std::shared_ptr<event::GeoDistanceEmbeddedPoint> AnalyticsService::EmbedGeoDistancePoint(
    const Coordinate& coordinate) {
  // The digest and the point come from the same embedder, so the result tells which embedding
  // produced it.
  return GeoDistanceEmbeddedPointBuilder(_geoDistanceEmbedder->EmbedderDigest(),
                                         _geoDistanceEmbedder->Embed(coordinate))
      .Build();
}

}  // namespace sdk::analytics
