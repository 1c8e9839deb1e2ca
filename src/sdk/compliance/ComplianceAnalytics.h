#pragma once

#include "sdk/compliance/ComplianceService.h"

namespace sdk::compliance {

class IComplianceAnalytics {
 public:
  virtual ~IComplianceAnalytics() = default;
};

/// Tells the analytics SDK each change of age class, each consent choice, and whether push
/// notifications are restricted. It lives through the service's events.
class Av2ComplianceAnalytics final : public IComplianceAnalytics,
                                     public std::enable_shared_from_this<Av2ComplianceAnalytics> {
 public:
  /// Subscribes to the service and reports the push-notification state once.
  static std::shared_ptr<Av2ComplianceAnalytics> Attach(
      const std::shared_ptr<IComplianceService>& service);

  void UpdatePushNotificationsStatus();
  void OnAgeGateSelected(const StatePtr& state);
  void OnComplianceStatusSet(ComplianceOption option, ComplianceStatus status);

 private:
  std::weak_ptr<IComplianceService> _service;
};

class NullComplianceAnalytics final : public IComplianceAnalytics {};

}  // namespace sdk::compliance
