#pragma once

#include "sdk/common/injection/ServiceInjector.h"
#include "sdk/compliance/ComplianceService.h"

namespace sdk::compliance {

class ComplianceAnalytics;

/// Builds the compliance service at first use, with its tables, persister and analytics.
class ComplianceInjector final
    : public ConfigurableServiceInjector<IComplianceService, ComplianceSettings> {
 public:
  /// The injector of `scope`, made when it has none.
  static std::shared_ptr<ComplianceInjector> Create(
      const ScopePtr& scope, std::shared_ptr<ICompliancePersist> customPersist = nullptr);

  explicit ComplianceInjector(std::shared_ptr<ICompliancePersist> customPersist);

  /// The folder of the age-gate SDK that came before; only migrated from.
  std::string AgeStateDir() const;
  std::string ComplianceStateDir() const;

  LazyService<ICompliancePersist> Persist;
  LazyService<IAgeMapper> AgeMapper;
  LazyService<IPermissions> Permissions;

 private:
  void SetIdentifiers(IComplianceService& service);
  void InitAnalytics(const std::shared_ptr<IComplianceService>& service);
};

}  // namespace sdk::compliance
