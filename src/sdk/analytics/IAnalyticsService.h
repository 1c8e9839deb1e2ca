#pragma once

#include "sdk/analytics/AnalyticsStatus.h"
#include "sdk/analytics/events/Builders.h"

namespace sdk::analytics {

struct Coordinate;

/// What hosts see of the analytics SDK: these operations, and a builder for every record.
///
///     service->GameProgressEventBuilder(event::TaskType::Quest).TaskId(id).AddCustomData("a",
///     "b").Send();
class IAnalyticsService : public BuilderFactories {
 public:
  using EventObserver = engine::Delegate<const event::ISpecificRecord&, const std::string&>;

  using BuilderFactories::BuilderFactories;
  virtual ~IAnalyticsService() = default;

  /// The host's start-up has finished: sends the start-up events.
  virtual void AppInitialized() = 0;
  virtual event::UUID SessionUuid() const = 0;

  /// Both are carried by the events that follow, also in later runs. An all-zero GUID throws.
  virtual void SetOptimizationEvaluationUuid(const engine::Guid& guid) = 0;
  virtual void SetConfigFingerprint(const event::Text& fingerprint) = 0;

  /// The handler is also called once, at once.
  virtual void AddStatusHandler(const AnalyticsStatusNotification& handler,
                                AnalyticsStatus::Types types = {}) = 0;
  virtual void RemoveStatusHandler(const AnalyticsStatusNotification& handler,
                                   AnalyticsStatus::Types types = {}) = 0;
  virtual void AddEventObserver(const EventObserver& observer) = 0;
  virtual void RemoveEventObserver(const EventObserver& observer) = 0;

  /// Null removes the type.
  virtual void SetIdentifier(event::IdType type, const event::Text& id) = 0;
  virtual void RefreshIdentifiers() = 0;
  [[deprecated("Use the ToUUID extension instead")]] virtual event::UUID UUIDFromGuid(
      const engine::Guid& guid) {
    return event::UUID::Create(guid);
  }
  virtual void SetAgeState(std::optional<event::AgeClass> ageClass,
                           std::optional<event::AgeClass> previousAgeClass) = 0;
  virtual void SetPushNotificationsRestricted(bool restricted) = 0;
  virtual std::shared_ptr<event::GeoDistanceEmbeddedPoint> EmbedGeoDistancePoint(
      const Coordinate& coordinate) = 0;

  using BuilderFactories::DeepLinkEventBuilder;
  /// For a link that was opened.
  analytics::DeepLinkEventBuilder DeepLinkEventBuilder(
      event::Text linkId, std::optional<event::UUID> linkInvocationUUID,
      event::DeepLinkExecutionResult executionResult) const {
    return DeepLinkEventBuilder(linkId, linkInvocationUUID, executionResult,
                                event::DeepLinkInteractionType::Open);
  }
};

}  // namespace sdk::analytics
