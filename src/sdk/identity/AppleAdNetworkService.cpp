/*
 * Shows the phone's tracking prompt, reports the user's answer and ad network events to analytics,
 * and gives the app a single entry to the service. `Init` creates an injector in the current
 * scope, and `Service` then builds the service and its analytics on demand. Inside the engine the
 * analytics go to the analytics service, elsewhere only to the log. On platforms other than
 * Apple's there is no permission object, and the status is `Unsupported`.
 */
#include "sdk/identity/AppleAdNetworkService.h"

#include "platform/attribution/TrackingPermission.h"
#include "platform/device/Device.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/analytics/IAnalyticsService.h"
#include "sdk/common/device/PlatformIdentifiers.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/logging/LoggerManager.h"
#include "sdk/common/settings/CommonSettings.h"

namespace sdk::identity {
namespace {

namespace event = qv::analytics::event;

const Logger& Log =
    LoggerManager::GetLogger("Orvane.AppleAdNetworkSdk.NullAppleAdNetworkAnalytics");

/// The injector and the scope it lives in. A disposed scope (the SDKs were stopped) counts as none,
/// so that the next start of the SDKs starts this entry again.
/// Both are held weakly: the scope owns the injector, and the entry keeps nothing alive.
struct EntryState {
  std::weak_ptr<AppleAdNetworkInjector> injector;
  std::weak_ptr<Scope> scope;
};

// Every access goes through here, so a stale entry is cleared before it is read. After the scope
// is disposed, `Service` throws until `Init` is called again, even if something else still holds
// the old injector.
EntryState& Entry() {
  static EntryState state;
  const ScopePtr scope = state.scope.lock();
  if (!scope || scope->Disposed()) state = {};
  return state;
}

}  // namespace

void ZuraAppleAdNetworkAnalytics::RegisterAttribution() {
  _service
      ->AppleSkAdNetworkEventBuilder(
          event::AppleSkAdNetworkCallMethod::RegisterAppForAdNetworkAttribution)
      .Send();
}

void ZuraAppleAdNetworkAnalytics::InAppPurchase(int) {
  _service->AppleSkAdNetworkEventBuilder(event::AppleSkAdNetworkCallMethod::UpdateConversionScore)
      .ConversionScoreUpdateReason(
          event::AppleSkAdNetworkConversionScoreUpdateReason::InAppPurchase)
      .ConversionScoreUpdateValue(1)
      .Send();
}

// An unsupported platform has no answer to report. The status is carried over by its number, so
// both enumerations must keep the same values for the same meanings.
void ZuraAppleAdNetworkAnalytics::ShowConsentDialog(TrackingStatus status,
                                                    const std::string& advertisingId) {
  if (status == TrackingStatus::Unsupported) return;
  _service
      ->AppleAdTrackingTransparencyEventBuilder(
          static_cast<event::AppleAdTrackingTransparencyStatus>(static_cast<int>(status)),
          advertisingId)
      .Send();
}

// These versions send nothing; they write the values to the log, where calls can be followed when
// running outside the engine.
void NullAppleAdNetworkAnalytics::RegisterAttribution() { Log.Info("RegisterAttribution"); }
void NullAppleAdNetworkAnalytics::InAppPurchase(int score) {
  Log.Info("Conversion Score: " + std::to_string(score));
}
void NullAppleAdNetworkAnalytics::ShowConsentDialog(TrackingStatus status,
                                                    const std::string& advertisingId) {
  Log.Info("TrackingStatus: " + std::string(engine::EnumName(status)) + ", idfa: " + advertisingId);
}

AppleAdNetworkService::AppleAdNetworkService(
    std::shared_ptr<IExecutor> executor, std::shared_ptr<INativeExecutor> nativeExecutor,
    std::shared_ptr<IPlatformIdentifiersFactory> platformIdentifiersFactory,
    std::shared_ptr<IAppleAdNetworkAnalytics> analytics)
    : _executor(std::move(executor)),
      _nativeExecutor(std::move(nativeExecutor)),
      _platformIdentifiersFactory(std::move(platformIdentifiersFactory)),
      _analytics(std::move(analytics)) {
  // The category is a prefix of the logger name used above, and `Info` is the level at which the
  // log-only analytics write.
  LoggerManager::Instance().AddCategory("Orvane.AppleAdNetworkSdk", LogLevel::Info, "");
}

namespace {

/// The phone's permission, on the platform that has one.
std::shared_ptr<platform::TrackingPermission> Permission() {
  // Null tells the callers that there is nothing to ask, and each of them turns it into
  // `Unsupported`.
  return platform::Device::Profile().IsApple() ? platform::TrackingPermission::Instance() : nullptr;
}

}  // namespace

TrackingStatus AppleAdNetworkService::TrackingStatus() const {
  const auto permission = Permission();
  // Converted by number, so the platform's status values and the ones of this SDK have to stay
  // aligned.
  return permission ? static_cast<identity::TrackingStatus>(permission->Current())
                    : identity::TrackingStatus::Unsupported;
}

IFuture<TrackingStatus> AppleAdNetworkService::ShowTrackingConsentDialog() {
  const auto permission = Permission();
  // Without a permission object no prompt is shown and no analytics event is sent; the caller gets
  // a future that is already complete.
  if (!permission) return CompletedFuture(*_executor, TrackingStatus::Unsupported);
  const auto answer = _executor->CreateSettableFuture<identity::TrackingStatus>();
  const auto factory = _platformIdentifiersFactory;
  const auto analytics = _analytics;
  // The answer may come long after this method has returned. The callback therefore holds the
  // future, the factory and the analytics itself and does not use the service, which may be gone
  // by then.
  permission->Request([answer, factory, analytics](platform::TrackingPermission::Status status) {
    const auto chosen = static_cast<identity::TrackingStatus>(status);
    const auto ids = factory->GetPlatformIdentifiers();
    // The callback does not wait for the identifiers: an unfinished or failed lookup counts as
    // having no id.
    const std::string idfa = ids.IsDone() && !ids.Exception()
                                 ? ids.Value().AdvertisingId.Id.value_or("")
                                 : std::string();
    // The real id is reported only when the user agreed and an id is known. For example, a refusal
    // reports the all-zero id even if the lookup returned one.
    analytics->ShowConsentDialog(chosen,
                                 chosen == identity::TrackingStatus::Authorized && !idfa.empty()
                                     ? idfa
                                     : "00000000-0000-0000-0000-000000000000");
    // Completed after the report, so code that waits for the choice continues once the analytics
    // call has been made.
    answer.SetValue(chosen);
  });
  return answer;
}

IFuture<bool> AppleAdNetworkService::IsTrackingAuthorized() {
  return _platformIdentifiersFactory->GetPlatformIdentifiers().Then([](PlatformIdentifiers ids) {
    return ids.AdvertisingId.Id.value_or("") != "00000000-0000-0000-0000-000000000000";
  });
}

std::shared_ptr<AppleAdNetworkInjector> AppleAdNetworkInjector::Create() {
  return InjectorScope::GetInjector<AppleAdNetworkInjector>(
      nullptr, [] { return std::make_shared<AppleAdNetworkInjector>(); });
}

AppleAdNetworkInjector::AppleAdNetworkInjector() {
  // Reads `Analytics`, whose recipe is assigned further down. This works because the recipe runs
  // at the first `Value`, after the constructor has finished.
  Service = [this] {
    return std::make_shared<AppleAdNetworkService>(Executor.Value(), NativeExecutor.Value(),
                                                   PlatformIdentifiersFactory.Value(),
                                                   Analytics.Value());
  };
  Analytics = []() -> std::shared_ptr<IAppleAdNetworkAnalytics> {
    if (CommonSettings::InEngine) {
      return std::make_shared<ZuraAppleAdNetworkAnalytics>(
          analytics::EngineAnalyticsService::Service());
    }
    return std::make_shared<NullAppleAdNetworkAnalytics>();
  };
}

void EngineAppleAdNetworkService::Init(bool registerAttribution) {
  // A second call in a living scope does nothing, so its `registerAttribution` is ignored; the
  // first call decides. Once the scope is disposed, the next call counts as a first one again.
  if (!Entry().injector.expired()) return;
  // The entry must be filled before the next line, because `Service` looks the injector up there
  // and throws when it finds none.
  Entry() = {AppleAdNetworkInjector::Create(), InjectorScope::GetCurrentScope()};
  if (registerAttribution) Service()->RegisterAppForAdNetworkAttribution();
}

std::shared_ptr<IAppleAdNetworkService> EngineAppleAdNetworkService::Service() {
  // Locking keeps the injector alive until its service has been fetched.
  const auto injector = Entry().injector.lock();
  if (!injector) {
    throw std::invalid_argument("EngineAppleAdNetworkService.Init() has not yet been called!");
  }
  return injector->Service.Value();
}

}  // namespace sdk::identity
