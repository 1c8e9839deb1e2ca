#include "sdk/compliance/ComplianceAnalytics.h"

#include "engine/reflect/Enum.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace sdk::compliance {

// The analytics' enumerations name the same ages and options as ours; an unknown age has none.
namespace event = qv::analytics::event;
using engine::EnumByName;

std::shared_ptr<Av2ComplianceAnalytics> Av2ComplianceAnalytics::Attach(
    const std::shared_ptr<IComplianceService>& service) {
  const auto analytics = std::make_shared<Av2ComplianceAnalytics>();
  analytics->_service = service;
  service->OnAgeGateSelected.AddOwnerless(
      [analytics](StatePtr state) { analytics->OnAgeGateSelected(state); });
  service->OnComplianceStatusSet.AddOwnerless(
      [analytics](ComplianceOption option, ComplianceStatus status) {
        analytics->OnComplianceStatusSet(option, status);
      });
  analytics->UpdatePushNotificationsStatus();
  return analytics;
}

void Av2ComplianceAnalytics::UpdatePushNotificationsStatus() {
  const auto service = _service.lock();
  if (!service) return;
  const bool restricted = service->ComplianceState()->Permission(
                              PermissionName::PushNotifications) == PermissionValue::Restricted;
  analytics::EngineAnalyticsService::Service()->SetPushNotificationsRestricted(restricted);
}

void Av2ComplianceAnalytics::OnAgeGateSelected(const StatePtr& state) {
  analytics::EngineAnalyticsService::Service()->SetAgeState(
      EnumByName<event::AgeClass>(state->AgeClass),
      EnumByName<event::AgeClass>(state->PreviousAgeClass));
  UpdatePushNotificationsStatus();
}

void Av2ComplianceAnalytics::OnComplianceStatusSet(ComplianceOption option,
                                                   ComplianceStatus status) {
  const auto mapped = EnumByName<event::ComplianceOption>(option);
  if (!mapped) return;
  const auto choice = std::make_shared<event::ComplianceOptionChoice>(
      *mapped, status == ComplianceStatus::OptIn ? event::ComplianceChoice::OptIn
                                                 : event::ComplianceChoice::OptOut);
  analytics::EngineAnalyticsService::Service()->ComplianceEventBuilder({choice}).Send();
  UpdatePushNotificationsStatus();
}

}  // namespace sdk::compliance
