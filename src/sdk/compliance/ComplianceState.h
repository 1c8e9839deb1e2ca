#pragma once

#include "sdk/common/json/JsonTable.h"
#include "sdk/compliance/AgeRules.h"

namespace sdk {
class IStorageDictionaryFactory;
}

namespace sdk::compliance {

/// What the compliance service keeps about the player: age class, pending age-gate action,
/// consent choices, country, cross-app id and the time of the last age-class change.
class ComplianceState {
 public:
  ConsentMap ComplianceStatus;
  compliance::AgeClass PendingClassAge = compliance::AgeClass::UnknownAge;
  std::optional<std::string> CountryCode;
  std::optional<int64_t> Timestamp;  ///< Milliseconds since 1970, UTC.
  AgeAction Action = AgeAction::DoNothing;
  compliance::AgeClass AgeClass = compliance::AgeClass::UnknownAge;
  compliance::AgeClass PreviousAgeClass = compliance::AgeClass::UnknownAge;
  std::optional<std::string> DeviceId;
  std::optional<std::string> CoppaId;

  /// The table the permissions are answered from; set by the service, not written.
  std::shared_ptr<IPermissions> PermissionTable;

  bool UnderAge() const {
    return AgeClass == compliance::AgeClass::Teen || AgeClass == compliance::AgeClass::Child;
  }
  /// By age class, then restricted by any opted-out option that restricts it.
  PermissionValue Permission(PermissionName permission) const;
  /// Whether the permission would be `Permitted` for the player's class or a younger one.
  bool UnderAgePermission(PermissionName permission) const;
  std::shared_ptr<ComplianceState> Clone() const;

  static PermissionValue PlayerPermission(const IPermissions* table, PermissionName permission,
                                          compliance::AgeClass ageClass, const ConsentMap& consent);

  void DescribeJson(JsonTable& table);
};

using StatePtr = std::shared_ptr<ComplianceState>;

/// Keeps the state between runs.
class ICompliancePersist {
 public:
  virtual ~ICompliancePersist() = default;
  virtual bool Store(const ComplianceState& state) = 0;
  virtual StatePtr Retrieve() = 0;
  virtual void Clear() = 0;
};

/// The state as "compliance.json" in the SDK's folder. Building it imports, once, what the two
/// older SDKs left behind.
class CompliancePersist final : public ICompliancePersist {
 public:
  static constexpr const char* FileName = "compliance.json";

  CompliancePersist(const std::string& storageDir, const std::string& ageGateStorageDir,
                    IStorageDictionaryFactory& storageDictionaryFactory,
                    std::optional<std::string> persistentDataPath = std::nullopt);

  bool Store(const ComplianceState& state) override;
  StatePtr Retrieve() override;
  void Clear() override;

 private:
  std::string _path;
};

/// Keeps the state for the process only.
class MemoryCompliancePersister final : public ICompliancePersist {
 public:
  bool Store(const ComplianceState& state) override;
  StatePtr Retrieve() override { return _state; }
  void Clear() override { _state.reset(); }

 private:
  StatePtr _state;
};

/// The states of the SDKs that came before this one.
class CoppaTransition {
 public:
  static constexpr const char* DictionaryName = "Orvane.CoppaSdk.CoppaPersist";
  static void Migrate(ICompliancePersist& persist, IStorageDictionaryFactory& factory,
                      std::optional<std::string> persistentDataPath = std::nullopt);
};

class AgeGateTransition {
 public:
  static void Migrate(ICompliancePersist& persist, const std::string& ageGateStorageDir);
};

}  // namespace sdk::compliance
