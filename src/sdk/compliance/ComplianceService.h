#pragma once

#include "engine/core/Event.h"
#include "sdk/common/executor/IExecutor.h"
#include "sdk/common/extensions/UriExtensions.h"
#include "sdk/common/settings/ServiceSettings.h"
#include "sdk/compliance/ComplianceState.h"

namespace sdk {
class IHttpService;
class ITimeFunctions;
class ICountryCodeProvider;
}  // namespace sdk

namespace sdk::compliance {

/// The age gate, consent and permissions that the publisher's apps share.
class IComplianceService {
 public:
  virtual ~IComplianceService() = default;

  /// After every save of the state through the service, and after `Reset`.
  engine::Event<StatePtr> OnComplianceStateChanged;
  /// A consent choice was recorded; raised before it is sent.
  engine::Event<ComplianceOption, ComplianceStatus> OnComplianceStatusSet;
  /// The age class changed and was saved.
  engine::Event<StatePtr> OnAgeGateSelected;

  /// Never null.
  virtual StatePtr ComplianceState() = 0;
  /// Reads the consent choices from the web service.
  virtual IFuture<StatePtr> RefreshComplianceStatus() = 0;
  /// Records one choice and writes all choices to the web service.
  virtual IFuture<StatePtr> SetComplianceStatus(ComplianceOption option,
                                                ComplianceStatus status) = 0;
  /// Whether the age gate must be shown.
  virtual bool ShowAgeGate() = 0;
  /// The age the user entered at the age gate; below 1 it is ignored.
  virtual StatePtr SetAge(int age) = 0;
  /// An empty or all-zero identifier removes the kind.
  virtual void SetIdentifier(IdentifierType type, const std::optional<std::string>& id) = 0;
  /// Forgets the age class and the consent choices.
  virtual void Reset() = 0;
  /// The web service's clock, in milliseconds since 1970.
  virtual IFuture<int64_t> GetServerUtcEpochTime() = 0;
};

/// Where the compliance web service is: always production or staging, for the game "main".
class ComplianceSettings final : public ServiceSettings {
 public:
  const Uri& ServiceEndpoint() override;

 private:
  std::optional<Uri> _computed;
};

class ComplianceService final : public IComplianceService,
                                public std::enable_shared_from_this<ComplianceService> {
 public:
  static constexpr const char* INVALID_UUID = "00000000-0000-0000-0000-000000000000";

  struct Parts {
    std::shared_ptr<ICompliancePersist> persist;
    std::shared_ptr<IHttpService> httpService;
    std::shared_ptr<IAgeMapper> ageMapper;
    std::shared_ptr<ITimeFunctions> timeFunctions;
    std::shared_ptr<ICountryCodeProvider> countryCodeProvider;
    std::shared_ptr<IPermissions> permissions;
    Uri serviceUrl;
    std::optional<std::string> deviceId;
    std::string analyticsGameName;
  };

  /// Registers the service for the current injector scope; the first persister wins. Nothing is
  /// built until `Service` is read.
  static void Init(std::shared_ptr<ICompliancePersist> customPersist = nullptr);
  /// Calls `Init` first, and builds the service at the first read.
  static std::shared_ptr<IComplianceService> Service();

  explicit ComplianceService(Parts parts);
  ~ComplianceService() override;

  StatePtr ComplianceState() override;
  IFuture<StatePtr> RefreshComplianceStatus() override;
  IFuture<StatePtr> SetComplianceStatus(ComplianceOption option, ComplianceStatus status) override;
  bool ShowAgeGate() override;
  StatePtr SetAge(int age) override;
  void SetIdentifier(IdentifierType type, const std::optional<std::string>& id) override;
  void Reset() override;
  IFuture<int64_t> GetServerUtcEpochTime() override;

 private:
  bool InternalSetAge(int age, compliance::AgeClass previousAgeClass,
                      std::optional<std::string> countryCode);
  bool InternalSetAgeClass(compliance::AgeClass newAgeClass, compliance::AgeClass previousAgeClass,
                           std::optional<std::string> countryCode);
  void PersistState();
  void CheckMarroFlapping();
  Uri GetEndpointUri() const;
  Json IdentifierData() const;
  IFuture<StatePtr> Send(const std::string& method, Json body);

  Parts _parts;
  std::map<IdentifierType, std::string> _identifiers;
  StatePtr _state;
};

}  // namespace sdk::compliance
