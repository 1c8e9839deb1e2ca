/*
 * Wires up the services that the SDKs share: settings, logging, executors, device state, storage
 * and HTTP. The constructor only stores factories, and each factory asks for what it needs through
 * Value(), so the order of construction follows from use and not from the order of the bindings.
 * PostInit then reads the settings first, sets up logging from them and hands the executor to the
 * logger manager. Dispose undoes the two effects that reach outside the injector, the scene object
 * and the log writer. A new factory must not depend on itself through the others.
 */
#include "sdk/common/injection/CommonInjector.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Strings.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/cache/FileSystemCache.h"
#include "sdk/common/collections/FileSystemStorageDictionary.h"
#include "sdk/common/context/CommonContext.h"
#include "sdk/common/device/AppStateMonitor.h"
#include "sdk/common/device/CountryCodeProvider.h"
#include "sdk/common/device/PlatformIdentifiers.h"
#include "sdk/common/device/Storage.h"
#include "sdk/common/executor/SystemTimerTask.h"
#include "sdk/common/executor/engine/EngineExecutor.h"
#include "sdk/common/executor/engine/EngineNativeExecutor.h"
#include "sdk/common/http/services/CachedHttpService.h"
#include "sdk/common/http/services/HttpBackends.h"
#include "sdk/common/logging/service/ServiceLoggerWriter.h"
#include "sdk/common/settings/LibraryBuildInfo.h"

namespace sdk {

namespace {

using std::make_shared;

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Injection.CommonInjector");

// Caps long spans, which would not fit an int: 30 days are 2592000000 ms, above the limit of
// 2147483647, and so become that limit, close to 24.9 days.
int Millis(engine::TimeSpan span) {
  return static_cast<int>(std::min<int64_t>(WholeMillis(span), INT32_MAX));
}

// Each injector made without settings gets this same object, so a change to it reaches them all,
// in later scopes too.
CommonSettingsPtr DefaultSettings() {
  static const CommonSettingsPtr settings = make_shared<CommonSettings>();
  return settings;
}

}  // namespace

std::shared_ptr<ICommonInjector> CommonInjector::Create(CommonSettingsPtr settings,
                                                        const ScopePtr& scope,
                                                        std::optional<LogLevel> bootstrapLogLevel) {
  // The look-up goes by interface, which CommonInjectorClient implements too, and returns the
  // first match in order of registration. The factory may capture by reference because it is
  // called, if at all, before this call returns.
  return InjectorScope::GetInjector<ICommonInjector>(
      scope, [&] { return make_shared<CommonInjector>(settings, bootstrapLogLevel); });
}

// The factories capture `this`, since no shared pointer to the injector exists yet during
// construction, and one stored in its own members would keep it alive for good. They must
// therefore not run after the injector is gone.
CommonInjector::CommonInjector(CommonSettingsPtr settings,
                               std::optional<LogLevel> bootstrapLogLevel)
    : _usesDefaultSettings(!settings), _bootstrapLogLevel(bootstrapLogLevel) {
  // The first read of the settings also configures the loggers, unless the preferences turn that
  // off. Code that must override those log levels has to run after it.
  CommonSettings = [settings] {
    const CommonSettingsPtr chosen = settings ? settings : DefaultSettings();
    const CommonSdkPrefs& prefs = CommonSdkPrefs::Instance();
    if (!prefs.DisablePrefsLogConfig) prefs.SetLoggers(chosen->RuntimeEnvironment);
    return chosen;
  };
  // shared_from_this() works here because the factory runs only after the injector is held by a
  // shared pointer. The `sdk::` prefix is needed wherever a member of the same name hides the
  // class.
  CommonService = [this] { return make_shared<sdk::CommonService>(shared_from_this()); };
  CommonContext = [this] {
    return make_shared<sdk::CommonContext>(Settings(), *PlatformIdentifiersFactory.Value(),
                                           Executor.Value());
  };
  BindExecutors();
  BindDevice();
  BindStorage();
  BindHttp();
}

void CommonInjector::BindExecutors() {
  TimeFunctions = [this] { return make_shared<sdk::TimeFunctions>(Settings().TimezoneOffset); };
  _sceneObject = [] { return engine::SceneObject::Create(SceneObjectName); };
  CommonAppBehavior = [this] { return make_shared<EngineCommonAppBehavior>(_sceneObject.Value()); };
  _engineThread = [this] {
    return make_shared<EngineThread>(*CommonAppBehavior.Value(), TimeFunctions.Value(),
                                     Settings().FramesPerThreadCheck);
  };
  // Asking for the executor also builds the engine thread, the app behavior and the scene object,
  // each through the factory of the one before it.
  Executor = [this] {
    return make_shared<EngineExecutor>(TimeFunctions.Value(), _engineThread.Value());
  };
  TimerTaskFactory = [this] { return make_shared<SystemTimerTaskFactory>(Executor.Value()); };
  // Uses the same scene object as CommonAppBehavior, so there is a single one for Dispose to
  // destroy.
  NativeExecutor = [this] {
    return make_shared<EngineNativeExecutor>(Executor.Value(), _sceneObject.Value());
  };
}

void CommonInjector::BindDevice() {
  PlatformIdentifiersFactory = [this] {
    return make_shared<sdk::PlatformIdentifiersFactory>(
        make_shared<GooglePlatformIdentifiersNative>(), Executor.Value());
  };
  NetworkState = [this] {
    return make_shared<sdk::NetworkState>(
        Settings().NetworkStateMaxFailures, Settings().NetworkStateFailureWindow,
        Settings().NetworkStateRecheckDelay, TimeFunctions.Value());
  };
  CountryCodeProvider = [] { return make_shared<sdk::CountryCodeProvider>(); };
  AppStateMonitor = [this] {
    return make_shared<sdk::AppStateMonitor>(*CommonAppBehavior.Value());
  };
}

void CommonInjector::BindStorage() {
  Storage = [this] {
    return make_shared<EngineStorage>(Settings().ApplicationDataPath, Executor.Value());
  };
  LibraryBuildInfo = [this] {
    return make_shared<sdk::LibraryBuildInfo>(Settings().ApplicationVersion,
                                              Settings().ApplicationDataPath);
  };
  StorageDictionaryFactory = [this] {
    return make_shared<FileSystemStorageDictionaryFactory>(
        AddPath(Settings().ApplicationDataPath, "LocalDictionary"));
  };
}

void CommonInjector::BindHttp() {
  HttpGlobals = [this] {
    return make_shared<sdk::HttpGlobals>(
        sdk::HttpGlobals{.Timeout = Millis(Settings().HttpServiceTimeout)});
  };
  RawHttpService = [this] {
    return make_shared<EngineWebRequestHttpService>(Executor.Value(), HttpGlobals.Value(),
                                                    NetworkState.Value());
  };
  // Puts a file cache in front of RawHttpService, so callers with and without caching end up at
  // the same instance. The cache lies under the cache path, whereas the storage dictionaries lie
  // under the data path.
  HttpService = [this] {
    const auto cache = make_shared<FileSystemCache<std::string, HttpCacheEntry>>(
        AddPath(Settings().ApplicationCachePath, "http-cache"), make_shared<HttpCachePersister>(),
        Executor.Value());
    cache->SetMaxAge(Settings().HttpCacheMaxAge);
    cache->SetMaxSize(Settings().HttpCacheMaxSize);
    cache->SetMaxUnsignedBytes(Settings().HttpCacheMaxStorageBytes.unsignedBytes);
    cache->SetPruneFrequency(Settings().HttpCachePruneFrequency);
    cache->UseLastAccessTime = true;
    return make_shared<CachedHttpService>(RawHttpService.Value(), Executor.Value(), cache,
                                          TimeFunctions.Value());
  };
}

void CommonInjector::PostInit() {
  const sdk::CommonSettings& settings = Settings();  // Applies the preferences' log levels.
  // Comes after the first read of the settings, so that this level is applied over the one from
  // the preferences.
  if (_bootstrapLogLevel) LoggerManager::Instance().SetDefaultLogLevel(*_bootstrapLogLevel);
  // Added ahead of the messages below, so that they can reach the log service as well.
  if (settings.LogServiceEnabled) AddLogServiceWriter();
  // Builds the executor in every initialised injector, and with it the scene object, even if no
  // SDK ever asks for either.
  LoggerManager::Instance().SetExecutor(Executor.Value());

  if (_usesDefaultSettings) {
    Log.Warn(
        "You should initialize the CommonSettings by call EngineCommonService.Init() before "
        "initializing any other SDKs. This will be required for some SDKs to function properly in "
        "the future.");
  }
  // A missing id is only logged, and initialisation carries on.
  if (!settings.AnalyticsMarket())
    Log.Error("You must specify the AnalyticsMarket Id in the CommonSettings!");
  // The check spares the work of building the long texts when they would not be logged.
  if (Log.IsInfoEnabled()) LogConfiguration();
}

void CommonInjector::AddLogServiceWriter() {
  const sdk::CommonSettings& settings = Settings();
  const ServiceLoggerWriter::Options options{
      .endpoint = settings.LogServiceEndpoint(),
      .retryBackoff = make_shared<FixedBackoff>(Millis(settings.LogServiceRetryBackoff)),
      .httpTimeout = Millis(settings.LogServiceHttpTimeout),
      .minLatency = Millis(settings.LogServiceMinLatency),
      .maxLatency = Millis(settings.LogServiceMaxLatency),
      .maxQueueSize = settings.LogServiceCacheSize,
      .cacheDir = settings.LogServiceLocalPersistence
                      ? AddPath(settings.ApplicationDataPath, "Logger")
                      : "",
      .minLogLevel = settings.LogServiceMinLogLevel,
      .engineLogging = settings.LogServiceEngineLogs,
  };
  // These arguments are built right away, so enabling the log service also creates the HTTP cache
  // and the platform identifiers during initialisation.
  LoggerManager::Instance().AddWriter(
      make_shared<ServiceLoggerWriter>(options, HttpService.Value(), Executor.Value(),
                                       CommonContext.Value(), *CommonAppBehavior.Value()));
}

void CommonInjector::LogConfiguration() const {
  const LoggerManagerImpl& manager = LoggerManager::Instance();
  std::vector<std::string> levels;
  for (const auto& [prefix, level] : manager.Categories())
    levels.push_back(prefix + ": " + engine::EnumName(level));
  Log.Info(fmt::format("Log Levels:\nDefault: {}\n{}", engine::EnumName(manager.DefaultLogLevel()),
                       engine::strings::Join(levels, "\n")));
  Log.Info("Using CommonSettings:\n" + Settings().ToString());
}

// Checks IsValueCreated first, because Value() would build a scene object or settings just to tear
// them down. Settings that were never read also mean that PostInit added no writer.
void CommonInjector::Dispose() {
  // The services go with the injector, and a later scope's object must be the only one of its name.
  if (_sceneObject.IsValueCreated()) engine::Destroy(_sceneObject.Value());
  if (CommonSettings.IsValueCreated() && Settings().LogServiceEnabled)
    LoggerManager::Instance().RemoveWriter(LogWriter::ServiceLogWriter);
}

}  // namespace sdk
