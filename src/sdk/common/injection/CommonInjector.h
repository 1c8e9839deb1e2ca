#pragma once

#include "engine/core/Object.h"
#include "sdk/common/injection/ICommonInjector.h"
#include "sdk/common/logging/LogInfo.h"
namespace engine {
class SceneObject;
}

namespace sdk {

class EngineThread;

/// Builds each of the shared services at its first use.
class CommonInjector final : public AbstractInjector,
                             public ICommonInjector,
                             public std::enable_shared_from_this<CommonInjector> {
 public:
  /// Native replies are addressed to the scene object of this name.
  static constexpr const char* SceneObjectName = "Orvane.CommonSdk";

  /// The common injector of `scope` (by default the current one). When there already is one, the
  /// other arguments are ignored; without settings, the defaults are used with a warning.
  static std::shared_ptr<ICommonInjector> Create(
      std::shared_ptr<sdk::CommonSettings> settings = nullptr, const ScopePtr& scope = nullptr,
      std::optional<LogLevel> bootstrapLogLevel = std::nullopt);

  CommonInjector(std::shared_ptr<sdk::CommonSettings> settings,
                 std::optional<LogLevel> bootstrapLogLevel);
  void Dispose() override;

 private:
  void BindExecutors();
  void BindDevice();
  void BindStorage();
  void BindHttp();
  void PostInit() override;
  void AddLogServiceWriter();
  void LogConfiguration() const;
  const sdk::CommonSettings& Settings() const { return *CommonSettings.Value(); }

  bool _usesDefaultSettings;
  std::optional<LogLevel> _bootstrapLogLevel;
  Lazy<engine::Ref<engine::SceneObject>> _sceneObject;
  LazyService<EngineThread> _engineThread;
};

}  // namespace sdk
