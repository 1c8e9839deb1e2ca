#include "sdk/common/CommonService.h"

#include "engine/loop/FrameLoop.h"
#include "sdk/common/device/CountryCodeProvider.h"
#include "sdk/common/extensions/ByteExtensions.h"
#include "sdk/common/injection/CommonInjector.h"

namespace sdk {

namespace {

ScopePtr& InitializedScope() {
  static ScopePtr& scope = *new ScopePtr;  // Kept through exit, as the current scope is.
  return scope;
}

/// A game that disposed of the SDKs leaves the next one in the same process to start them anew.
const engine::FrameSystem kForgetDisposedScope(engine::Phase::Shutdown, "sdk scope", [] {
  if (InitializedScope() && InitializedScope()->Disposed()) InitializedScope().reset();
});

}  // namespace

CommonService::CommonService(const std::shared_ptr<ICommonInjector>& injector)
    : _injector(injector), _storageQueueCache(*injector->StorageDictionaryFactory.Value()) {}

std::shared_ptr<ICommonInjector> CommonService::Injector() const {
  if (const auto injector = _injector.lock()) return injector;
  throw Exception("Scope already disposed!");
}

std::string CommonService::CountryCode() const {
  return Injector()->CountryCodeProvider.Value()->CountryCode();
}

void CommonService::AddOptionalProvider(CommonContextKey key, std::function<Json()> value) {
  CommonContext()->AddProvider([key, value] {
    const Json current = value();
    return current.IsNull() ? Context::Map() : Context::Map{{Externalize(key), current}};
  });
}

void CommonService::AddSocialIdProvider(std::function<std::optional<std::string>()> socialId) {
  AddOptionalProvider(CommonContextKey::SocialId, [socialId] { return ToJsonTree(socialId()); });
}

void CommonService::AddCurrentLevelProvider(std::function<std::optional<int>()> level) {
  AddOptionalProvider(CommonContextKey::CurrentLevel, [level] { return ToJsonTree(level()); });
}

void CommonService::AddCurrentLevelProvider(std::function<std::optional<std::string>()> levelText) {
  AddOptionalProvider(CommonContextKey::CurrentLevel, [levelText] {
    const std::optional<std::string> text = levelText();
    return text ? Json(ToInt(*text)) : Json();
  });
}

void EngineCommonService::Init(CommonSettingsPtr settings) {
  ScopePtr& scope = InitializedScope();
  if (scope && !scope->Disposed()) return;
  CommonInjector::Create(std::move(settings));
  scope = InjectorScope::GetCurrentScope();
}

void EngineCommonService::Dispose() {
  if (const ScopePtr& scope = InitializedScope()) scope->Dispose();
}

std::shared_ptr<CommonService> EngineCommonService::Service() {
  return InjectorScope::GetInjector<ICommonInjector>(InitializedScope())->CommonService.Value();
}

}  // namespace sdk
