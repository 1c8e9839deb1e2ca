/*
 * Keeps one player's age class and consent choices, decides whether the age gate must appear, and
 * exchanges the choices with a web service. The injector assembles the service at first use from a
 * persister, an age mapper, a country source and an HTTP client, then gives it its identifiers and
 * attaches analytics. The constructor picks one state object that lives as long as the service;
 * callers receive that same object, not a copy. Age changes pass through `InternalSetAge` and
 * `InternalSetAgeClass`, consent changes through `Send`, and saves end in `PersistState`, which
 * also raises the change event.
 */
#include "sdk/compliance/ComplianceService.h"

#include "sdk/common/device/CountryCodeProvider.h"
#include "sdk/common/device/PlatformIdentifiers.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/http/IHttpService.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/logging/LoggerManager.h"
#include "sdk/common/utils/TimeFunctions.h"
#include "sdk/compliance/ComplianceAnalytics.h"
#include "sdk/compliance/ComplianceInjector.h"
#include "sdk/marro/MarroService.h"

namespace sdk::compliance {
namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.ComplianceSdk.ComplianceService");

// These names go into the request URL and body, and `Send` parses option names back from the
// answer, so renaming an enumerator changes what is exchanged with the web service.
std::string NameOf(auto value) { return std::string(engine::EnumName(value)); }

}  // namespace

// The settings --------------------------------------------------------------------------------

const Uri& ComplianceSettings::ServiceEndpoint() {
  // The common settings must be set before the endpoint is asked for, because the environment
  // comes from them.
  if (!CommonSettings) throw NullReferenceException();
  const RuntimeEnvironment environment =
      CommonSettings->RuntimeEnvironment == RuntimeEnvironment::Production
          ? RuntimeEnvironment::Production
          : RuntimeEnvironment::Staging;
  // The URL is built again at each call and replaces the former one, so a returned reference is
  // good only until the next call.
  return _computed.emplace(GenerateServiceUrl("compliance", "v1", environment, "main"));
}

// The injector --------------------------------------------------------------------------------

std::shared_ptr<ComplianceInjector> ComplianceInjector::Create(
    const ScopePtr& scope, std::shared_ptr<ICompliancePersist> customPersist) {
  return InjectorScope::GetInjector<ComplianceInjector>(
      scope, [&] { return std::make_shared<ComplianceInjector>(customPersist); });
}

// Only recipes are assigned here; none runs until its `Value` is read. That lets the recipe for
// the service use the others whatever their order, and leaves the storage folders untouched until
// the state is needed.
ComplianceInjector::ComplianceInjector(std::shared_ptr<ICompliancePersist> customPersist)
    : ConfigurableServiceInjector(std::make_shared<ComplianceSettings>()) {
  Persist = [this, customPersist]() -> std::shared_ptr<ICompliancePersist> {
    // A custom persister takes the place of the file-based one entirely, so the import of older
    // states, which happens while `CompliancePersist` is built, does not run either.
    if (customPersist) return customPersist;
    return std::make_shared<CompliancePersist>(ComplianceStateDir(), AgeStateDir(),
                                               *StorageDictionaryFactory.Value());
  };
  AgeMapper = [] { return std::make_shared<EngineAgeMapper>(); };
  Permissions = [] { return std::make_shared<EnginePermissions>(); };
  Service = [this] {
    ComplianceService::Parts parts;
    parts.persist = Persist.Value();
    parts.httpService = HttpService.Value();
    parts.ageMapper = AgeMapper.Value();
    parts.timeFunctions = TimeFunctions.Value();
    parts.countryCodeProvider = CountryCodeProvider.Value();
    parts.permissions = Permissions.Value();
    parts.serviceUrl = ServiceSettings.Value()->ServiceEndpoint();
    // Read once, while the service is built. `CheckMarroFlapping` later compares this value with
    // the one in the saved state.
    parts.deviceId = marro::MarroService::Service()->GetIdentifier();
    parts.analyticsGameName = CommonSettings.Value()->AnalyticsGameName;
    // The service has to be owned by a shared pointer: its requests use `weak_from_this`, which
    // gives an empty pointer for an object held in another way, and answers would then no longer
    // be saved.
    const auto service = std::make_shared<ComplianceService>(std::move(parts));
    // The identifiers come first, so that the service can already form its endpoint when analytics
    // is attached to it.
    SetIdentifiers(*service);
    InitAnalytics(service);
    return std::static_pointer_cast<IComplianceService>(service);
  };
}

std::string ComplianceInjector::AgeStateDir() const {
  return CommonSettings.Value()->ApplicationDataPath + "/Orvane.AgeGateSdk";
}

std::string ComplianceInjector::ComplianceStateDir() const {
  return CommonSettings.Value()->ApplicationDataPath + "/Orvane.ComplianceSdk";
}

// Collects the identifiers that are available at this moment. Marro and Facebook ids can address
// the user in the URL; the device and advertising ids travel in the request body.
void ComplianceInjector::SetIdentifiers(IComplianceService& service) {
  if (const auto marro = marro::MarroService::Service()->GetIdentifier();
      marro && !marro->empty()) {
    service.SetIdentifier(IdentifierType::Marro, marro);
  }
  if (const std::string& facebook = CommonSettings.Value()->FacebookId; !facebook.empty()) {
    service.SetIdentifier(IdentifierType::FacebookId, facebook);
  }
  const auto factory = PlatformIdentifiersFactory.Value();
  const DeviceId device = factory->DeviceId();
  if (device.Type == DeviceIdType::AndroidId)
    service.SetIdentifier(IdentifierType::AndroidId, device.Id);
  if (device.Type == DeviceIdType::AppleIdfv)
    service.SetIdentifier(IdentifierType::AppleIdfv, device.Id);
  // The advertising id is known by now on this platform: its future is already complete.
  const IFuture<PlatformIdentifiers> ids = factory->GetPlatformIdentifiers();
  // Nothing waits here: if the future is still open or has failed, the service simply works
  // without an advertising id.
  if (!ids.IsDone() || ids.Exception()) return;
  const AdvertisingId advertising = ids.Value().AdvertisingId;
  // The kind decides the name under which the id is sent. For a kind outside these three no
  // advertising id is recorded.
  switch (advertising.Type) {
    case AdvertisingIdType::AmazonAdvertisingId:
      return service.SetIdentifier(IdentifierType::AmazonAdvertisingId, advertising.Id);
    case AdvertisingIdType::GoogleAdvertisingId:
      return service.SetIdentifier(IdentifierType::GoogleAdvertisingId, advertising.Id);
    case AdvertisingIdType::AppleIdfa:
      return service.SetIdentifier(IdentifierType::AppleIdfa, advertising.Id);
    default:
      return;
  }
}

void ComplianceInjector::InitAnalytics(const std::shared_ptr<IComplianceService>& service) {
  Av2ComplianceAnalytics::Attach(service);
}

// The service ---------------------------------------------------------------------------------

void ComplianceService::Init(std::shared_ptr<ICompliancePersist> customPersist) {
  ScopedService::InitService<IComplianceService>(
      [&](const ScopePtr& scope) { ComplianceInjector::Create(scope, customPersist); });
}

// `Init` runs here without a persister, so a caller with its own persister must pass it to `Init`
// before the first call of this method.
std::shared_ptr<IComplianceService> ComplianceService::Service() {
  Init();
  return ScopedService::GetService<IComplianceService>();
}

ComplianceService::ComplianceService(Parts parts) : _parts(std::move(parts)) {
  _state = _parts.persist->Retrieve();
  // Null stands for no saved state or an unreadable one. The new state gets its action from the
  // rules of the player's country: with an age gate there it is `ShowAgeGate`, without one, or
  // without rules, `DoNothing`. It is not written yet; the first `PersistState` does that.
  if (!_state) {
    _parts.ageMapper->Init();
    const std::string country = _parts.countryCodeProvider->CountryCode();
    const auto rules = _parts.ageMapper->ForCountry(country);
    _state = std::make_shared<compliance::ComplianceState>();
    _state->DeviceId = _parts.deviceId;
    _state->Action = rules && rules->AgeGate ? AgeAction::ShowAgeGate : AgeAction::DoNothing;
    _state->CountryCode = country;
  }
  // Needed for a loaded state as well as a new one, since the table is not part of the saved JSON.
  // Without it `Permission` would answer `Conditional` for everything.
  _state->PermissionTable = _parts.permissions;
}

ComplianceService::~ComplianceService() = default;

StatePtr ComplianceService::ComplianceState() {
  CheckMarroFlapping();
  return _state;
}

bool ComplianceService::ShowAgeGate() {
  // A pending class, loaded with the state, is applied before the answer is given. The arguments
  // are passed by value, which matters because `InternalSetAgeClass` overwrites the very fields
  // they are read from.
  if (_state->Action == AgeAction::UpdateAge) {
    InternalSetAgeClass(_state->PendingClassAge, _state->AgeClass, _state->CountryCode);
  }
  CheckMarroFlapping();
  return _state->Action == AgeAction::ShowAgeGate;
}

StatePtr ComplianceService::SetAge(int age) {
  // No country is passed, so the age is judged by the rules of the country the provider reports
  // now, not the one saved earlier.
  InternalSetAge(age, _state->AgeClass, std::nullopt);
  return _state;
}

// Turns an age into a class by the country's thresholds, highest first. With Adult at 18 and Teen
// at 13, age 18 gives Adult, 15 gives Teen and 12 gives Child. A threshold that is not set is
// passed over, so without a Teen threshold 15 becomes Child. A country without rules or without an
// age gate gives `UnknownAge`.
bool ComplianceService::InternalSetAge(int age, compliance::AgeClass previousAgeClass,
                                       std::optional<std::string> countryCode) {
  if (age < 1) return false;
  _parts.ageMapper->Init();
  if (!countryCode) countryCode = _parts.countryCodeProvider->CountryCode();
  const auto rules = _parts.ageMapper->ForCountry(*countryCode);
  compliance::AgeClass ageClass = compliance::AgeClass::UnknownAge;
  if (rules && rules->AgeGate) {
    if (rules->Adult && age >= *rules->Adult) {
      ageClass = compliance::AgeClass::Adult;
    } else if (rules->Teen && age >= *rules->Teen) {
      ageClass = compliance::AgeClass::Teen;
    } else {
      ageClass = compliance::AgeClass::Child;
    }
  }
  return InternalSetAgeClass(ageClass, previousAgeClass, std::move(countryCode));
}

bool ComplianceService::InternalSetAgeClass(compliance::AgeClass newAgeClass,
                                            compliance::AgeClass previousAgeClass,
                                            std::optional<std::string> countryCode) {
  // An unchanged class is neither saved nor announced, and the country and timestamp of the last
  // change stay as they were.
  if (newAgeClass == _state->AgeClass) return false;
  Log.Info(fmt::format("Age Gate state changed from {} to {}!", NameOf(_state->AgeClass),
                       NameOf(newAgeClass)));
  _state->CountryCode = std::move(countryCode);
  _state->AgeClass = newAgeClass;
  _state->PreviousAgeClass = previousAgeClass;
  _state->PendingClassAge = compliance::AgeClass::UnknownAge;
  _state->Action = AgeAction::DoNothing;
  _state->Timestamp = _parts.timeFunctions->CurrentTimeMillis();
  // All fields are set before the save, so listeners see the finished change.
  // `OnComplianceStateChanged` is raised first, from `PersistState`, and `OnAgeGateSelected` after
  // it.
  PersistState();
  OnAgeGateSelected(_state);
  return true;
}

void ComplianceService::PersistState() {
  _parts.persist->Store(*_state);
  OnComplianceStateChanged(_state);
}

void ComplianceService::CheckMarroFlapping() {
  if (_state->DeviceId == _parts.deviceId) return;
  // Assigned before the save, because the save raises an event: a listener that calls
  // `ComplianceState` again finds equal ids here and does not start another save.
  _state->DeviceId = _parts.deviceId;
  PersistState();
}

void ComplianceService::SetIdentifier(IdentifierType type, const std::optional<std::string>& id) {
  if (!id || id->empty() || *id == INVALID_UUID) {
    _identifiers.erase(type);
  } else {
    _identifiers[type] = *id;
  }
}

// Prefers the Marro id and falls back to the Facebook id; the path then ends like
// options/idType/Marro/id/ followed by the id. With neither, the exception leaves `Send` directly,
// before a request exists, and does not arrive through the future.
Uri ComplianceService::GetEndpointUri() const {
  auto primary = _identifiers.find(IdentifierType::Marro);
  if (primary == _identifiers.end()) primary = _identifiers.find(IdentifierType::FacebookId);
  if (primary == _identifiers.end()) {
    throw Exception("No valid device identifiers for compliance service.");
  }
  return AddPathParts(_parts.serviceUrl,
                      {"options", "idType", NameOf(primary->first), "id", primary->second});
}

Json ComplianceService::IdentifierData() const {
  Json list = Json::Array();
  for (const auto& [type, id] : _identifiers) {
    // These two kinds are reserved for the URL and stay out of the list, even when both are known
    // and only Marro is used there.
    if (type == IdentifierType::Marro || type == IdentifierType::FacebookId) continue;
    list.Push(Json::Object({{"idType", NameOf(type)}, {"value", id}}));
  }
  return list;
}

IFuture<StatePtr> ComplianceService::SetComplianceStatus(ComplianceOption option,
                                                         ComplianceStatus status) {
  // The choice counts in memory at once, so permissions answered from this state follow it before
  // the web service has replied.
  _state->ComplianceStatus[option] =
      status == ComplianceStatus::OptIn ? PermissionValue::Permitted : PermissionValue::Restricted;
  OnComplianceStatusSet(option, status);
  Json options = Json::Object();
  // Every recorded choice is sent, not just the new one, for example DataSharing true together
  // with PrivacyPolicy false.
  for (const auto& [choice, value] : _state->ComplianceStatus) {
    options.Set(NameOf(choice), value == PermissionValue::Permitted);
  }
  Json body = Json::Object({{"identifiers", IdentifierData()},
                            {"gameName", _parts.analyticsGameName},
                            {"options", options}});
  // The weak pointer keeps a request under way from prolonging the life of the service. If the
  // service is gone by then, the caller still gets the state, but nothing is saved.
  return Send("PUT", std::move(body)).Then([weak = weak_from_this()](StatePtr state) {
    if (const auto self = weak.lock()) self->PersistState();
    return state;
  });
}

IFuture<StatePtr> ComplianceService::RefreshComplianceStatus() {
  return Send("POST", Json::Object({{"identifiers", IdentifierData()},
                                    {"gameName", _parts.analyticsGameName}}));
}

IFuture<StatePtr> ComplianceService::Send(const std::string& method, Json body) {
  const Uri uri = GetEndpointUri();
  HttpRequestBuilder builder =
      method == "PUT" ? HttpRequestBuilder::Put(uri) : HttpRequestBuilder::Post(uri);
  builder.Header("Content-Type", "application/json")
      .Header("Accept", "application/json")
      .Body(body.Dump());
  // The state is held strongly and the service weakly: the answer can always be merged into the
  // state object, while saving and events need the service to be alive.
  const StatePtr state = _state;
  const auto weak = weak_from_this();
  return _parts.httpService->Request(builder.Build()).Then([weak, state](HttpResponsePtr answer) {
    if (answer->StatusCode != 200 && answer->StatusCode != 201) {
      const std::string message =
          fmt::format("Compliance service request failed with status code {}. Body: {}",
                      answer->StatusCode, answer->BodyAsString());
      Log.Error(message);
      throw Exception(message);
    }
    const Json json = ParseJsonText(answer->BodyAsString());
    // The answer is merged into a copy, so options it does not name keep their values. If
    // DataSharing is `Restricted` and the answer says true, the copy differs and is saved; an
    // answer that agrees with the state causes no save and no event here.
    ConsentMap copy = state->ComplianceStatus;
    if (json.IsObject() && json["options"].IsObject()) {
      for (const auto& [name, value] : json["options"].Members()) {
        // A choice of a kind this version does not know, or one that is not true or false, is
        // passed over like an unknown option; the others still count.
        const auto option = engine::ParseEnum<ComplianceOption>(name);
        if (!option || !value.IsBool()) continue;
        copy[*option] = value.AsBool() ? PermissionValue::Permitted : PermissionValue::Restricted;
      }
    }
    if (copy != state->ComplianceStatus) {
      state->ComplianceStatus = std::move(copy);
      if (const auto self = weak.lock()) self->PersistState();
    }
    return state;
  });
}

void ComplianceService::Reset() {
  // With an unknown class there is no age decision to undo, so the action chosen for the country
  // stands. The consent choices are cleared and the event is raised in either case.
  if (_state->AgeClass != compliance::AgeClass::UnknownAge) {
    Log.Warn("Compliance SDK state was reset!");
    _state->CountryCode.reset();
    _state->Action = AgeAction::ShowAgeGate;
    _state->AgeClass = compliance::AgeClass::UnknownAge;
    _state->PreviousAgeClass = compliance::AgeClass::UnknownAge;
    _state->PendingClassAge = compliance::AgeClass::UnknownAge;
    _parts.persist->Clear();
  }
  _state->ComplianceStatus.clear();
  OnComplianceStateChanged(_state);
}

// Needs no user identifier, unlike the consent requests, so it also works before one is set. Only
// status 200 is accepted, and a time that is not a whole number is an error, not a zero.
IFuture<int64_t> ComplianceService::GetServerUtcEpochTime() {
  const Uri uri = AddPathParts(_parts.serviceUrl, {"serverTime"});
  return _parts.httpService
      ->Request(HttpRequestBuilder::Get(uri).Header("Accept", "application/json").Build())
      .Then([](HttpResponsePtr answer) -> int64_t {
        if (answer->StatusCode != 200) {
          throw Exception(
              fmt::format("Failed to fetch server time. Status code: {}", answer->StatusCode));
        }
        const Json time = ParseJsonText(answer->BodyAsString())["serverTime"];
        if (!time.IsInt()) throw FormatException("The server time answer has no whole serverTime");
        return time.AsInt64();
      });
}

}  // namespace sdk::compliance
