#include "sdk/compliance/ComplianceAnalytics.h"

#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace sdk::compliance {
namespace {

namespace event = qv::analytics::event;

std::optional<event::AgeClass> ToAnalytics(AgeClass ageClass) {
  switch (ageClass) {
    case AgeClass::Adult:
      return event::AgeClass::Adult;
    case AgeClass::Teen:
      return event::AgeClass::Teen;
    case AgeClass::Child:
      return event::AgeClass::Child;
    default:
      return std::nullopt;
  }
}

std::optional<event::ComplianceOption> ToAnalytics(ComplianceOption option) {
  switch (option) {
    case ComplianceOption::DataSharing:
      return event::ComplianceOption::DataSharing;
    case ComplianceOption::PrivacyPolicy:
      return event::ComplianceOption::PrivacyPolicy;
  }
  return std::nullopt;
}

}  // namespace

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
  analytics::EngineAnalyticsService::Service()->SetAgeState(ToAnalytics(state->AgeClass),
                                                            ToAnalytics(state->PreviousAgeClass));
  UpdatePushNotificationsStatus();
}

void Av2ComplianceAnalytics::OnComplianceStatusSet(ComplianceOption option,
                                                   ComplianceStatus status) {
  const auto mapped = ToAnalytics(option);
  if (!mapped) return;
  const auto choice = std::make_shared<event::ComplianceOptionChoice>(
      *mapped, status == ComplianceStatus::OptIn ? event::ComplianceChoice::OptIn
                                                 : event::ComplianceChoice::OptOut);
  analytics::EngineAnalyticsService::Service()->ComplianceEventBuilder({choice}).Send();
  UpdatePushNotificationsStatus();
}

}  // namespace sdk::compliance
