/*
 * Starts the ad-quality plug-in from the app's settings, then passes consent and user-id changes
 * on to it. Init asks the current scope for an injector, the injector makes the service, and the
 * service's constructor initialises the plug-in. The user id is the caller's, or the identifier of
 * MarroService when the caller gives none.
 */
#include "sdk/adquality/AdQualityService.h"

#include "sdk/marro/MarroService.h"

namespace sdk::adquality {
namespace {

// Turns a missing plug-in into an exception, so the callers below use the result without a null
// check.
std::shared_ptr<platform::AdQualityPlugin> Plugin() {
  const auto plugin = platform::AdQualityPlugin::Instance();
  if (!plugin) throw std::runtime_error("There is no ad-quality plug-in on this device");
  return plugin;
}

/// Builds the service, and so starts the plug-in, as soon as it is made.
class AdQualityInjector final
    : public ConfigurableServiceInjector<IAdQualityService, AdQualitySettings> {
 public:
  AdQualityInjector(std::shared_ptr<AdQualitySettings> settings, std::optional<std::string> userId)
      : ConfigurableServiceInjector(settings) {
    Service = [settings, userId] {
      // The identifier is passed as a function, so MarroService is asked only when no user id was
      // given.
      return std::make_shared<AdQualityService>(
          settings, userId, [] { return marro::MarroService::Service()->GetIdentifier(); });
    };
  }

 private:
  void PostInit() override {
    ConfigurableServiceInjector::PostInit();
    // The value is not used: asking for it makes the service.
    Service.Value();
  }
};

}  // namespace

// Copies of a builder share one settings object with whatever Build returned, so a setter called
// after Build still changes it.
AdQualitySettingsBuilder AdQualitySettingsBuilder::Create(std::string appKey) {
  AdQualitySettingsBuilder builder;
  builder._settings->AppKey = std::move(appKey);
  return builder;
}

AdQualitySettingsBuilder& AdQualitySettingsBuilder::LogLevel(AdQualityLogLevel level) {
  _settings->Config.logLevel = level;
  return *this;
}

// A level without a case of its own becomes INFO.
AdQualitySettingsBuilder& AdQualitySettingsBuilder::LogLevel(sdk::LogLevel level) {
  switch (level) {
    case sdk::LogLevel::Error:
      return LogLevel(AdQualityLogLevel::ERROR);
    case sdk::LogLevel::Warn:
      return LogLevel(AdQualityLogLevel::WARNING);
    case sdk::LogLevel::Debug:
      return LogLevel(AdQualityLogLevel::DEBUG);
    case sdk::LogLevel::Trace:
      return LogLevel(AdQualityLogLevel::VERBOSE);
    default:
      return LogLevel(AdQualityLogLevel::INFO);
  }
}

AdQualitySettingsBuilder& AdQualitySettingsBuilder::TestMode(bool testMode) {
  _settings->Config.testMode = testMode;
  return *this;
}

AdQualitySettingsBuilder& AdQualitySettingsBuilder::InitCallback(AdQualityInitSuccess onSuccess,
                                                                 AdQualityInitFailure onFailure) {
  _settings->onInitSuccess = std::move(onSuccess);
  _settings->onInitFailure = std::move(onFailure);
  return *this;
}

void AdQualityService::Init(std::shared_ptr<AdQualitySettings> settings,
                            std::optional<std::string> userId) {
  ScopedService::InitService<IAdQualityService>([&](const ScopePtr& scope) {
    InjectorScope::GetInjector<AdQualityInjector>(
        scope, [&] { return std::make_shared<AdQualityInjector>(settings, userId); });
  });
}

std::shared_ptr<IAdQualityService> AdQualityService::Service() {
  return ScopedService::GetService<IAdQualityService>();
}

AdQualityService::AdQualityService(std::shared_ptr<AdQualitySettings> settings,
                                   std::optional<std::string> userId, Resolve fallback)
    : _settings(std::move(settings)),
      _providedUserId(std::move(userId)),
      _fallback(std::move(fallback)) {
  // A copy, so that the changes below stay out of the shared settings.
  platform::AdQualityPlugin::Config config = _settings->Config;
  const auto onSuccess = _settings->onInitSuccess;
  const auto onFailure = _settings->onInitFailure;
  // The wrappers give the plug-in something to call even when the caller set no callback, as
  // calling an empty std::function throws. They hold copies of the callbacks and not this object.
  config.onInitSuccess = [onSuccess] {
    if (onSuccess) onSuccess();
  };
  config.onInitFailure = [onFailure](AdQualityInitError error, const std::string& message) {
    if (onFailure) onFailure(error, message);
  };
  if (const auto id = ResolveUserId()) {
    config.userId = *id;
    config.userIdSet = true;
  }
  Plugin()->Initialize(_settings->AppKey, std::move(config));
}

// An empty id counts as none and leads to the fallback, which may have none either.
std::optional<std::string> AdQualityService::ResolveUserId() const {
  if (_providedUserId && !_providedUserId->empty()) return _providedUserId;
  return _fallback();
}

void AdQualityService::UpdateUserConsent(bool consent) { Plugin()->SetUserConsent(consent); }

// Passing nullopt does not clear the plug-in's id: the fallback's id is sent instead, and if there
// is none the plug-in is not called.
void AdQualityService::SetUserId(std::optional<std::string> userId) {
  _providedUserId = std::move(userId);
  if (const auto id = ResolveUserId()) Plugin()->ChangeUserId(*id);
}

}  // namespace sdk::adquality
