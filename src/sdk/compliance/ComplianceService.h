#pragma once

#include <memory>

namespace sdk::compliance {

/// Keeps what the compliance service knows of the user between runs.
class IComplianceLocalPersister {
 public:
  virtual ~IComplianceLocalPersister() = default;
};

/// The age gate, consent and permissions that the publisher's apps share.
class IComplianceService {
 public:
  virtual ~IComplianceService() = default;
  /// The age the user entered at the age gate.
  virtual void SetAge(int age) = 0;
};

class ComplianceService {
 public:
  /// Starts the service, with the default persister when none is given.
  static void Init(std::shared_ptr<IComplianceLocalPersister> persister = nullptr);
  /// Calls `Init` first.
  static std::shared_ptr<IComplianceService> Service();
};

}  // namespace sdk::compliance
