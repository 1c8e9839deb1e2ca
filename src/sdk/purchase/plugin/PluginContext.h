#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Engine.h"
#include "sdk/purchase/plugin/KQProvider.h"
#include "sdk/purchase/plugin/PluginMessages.h"

namespace platform {
class NativeObject;
}

namespace sdk::plugin {

/// Hears what a plug-in sends back.
class IPluginContextListener {
 public:
  virtual ~IPluginContextListener() = default;
  virtual void OnEventReceived(const PluginEvent& event) = 0;
  virtual void OnLogReceived(const PluginLog& log) = 0;
};

/// A listener that passes the plug-in's log lines to its provider by severity.
class AbstractPluginContext : public IPluginContextListener {
 public:
  AbstractPluginContext();

  void OnLogReceived(const PluginLog& log) override;

 protected:
  std::shared_ptr<IKQProvider> kqProvider;
};

/// The receiver of a plug-in's messages, on the hidden scene object named after the plug-in. The
/// messages arrive as text and in order, on the main thread.
class PluginContextManager : public engine::Component {
  ENGINE_TYPE(PluginContextManager, Component)

 public:
  /// A registered callback: what to run, and the record its answer is read into.
  struct Callback {
    std::int64_t Id = 0;
    std::function<void(const PluginMessage&)> Action;
    std::function<std::unique_ptr<PluginMessage>(std::string_view json)> Parse;
  };

  /// Held weakly: the listener owns the context, not the other way round.
  std::weak_ptr<IPluginContextListener> Listener;
  std::string PluginName;

  void OnEventReceived(std::string json);
  void OnCallbackReceived(std::string json);
  void OnLogReceived(std::string json);

  /// Answers for the id go to `action`, read as a T. Ids are unique within the receiver.
  template <std::derived_from<PluginMessage> T>
  std::int64_t Register(std::function<void(const T&)> action) {
    return Register(Callback{
        .Action =
            [action](const PluginMessage& message) { action(static_cast<const T&>(message)); },
        .Parse = [](std::string_view json) -> std::unique_ptr<PluginMessage> {
          return std::make_unique<T>(ParsePluginMessage<T>(json));
        }});
  }

  /// The line that a native log is written to the engine's log as.
  std::string CreateLogMessage(const PluginLog& log) const;

 private:
  std::int64_t Register(Callback callback);
  void Invoke(const PluginCallback& message);

  std::vector<Callback> _callbacks;
  std::int64_t _nextId = 0;
};

/// Both directions of one plug-in: the native context object, handed to the plug-in's features,
/// and the hidden scene object that receives what they send back.
class PluginContext {
 public:
  static constexpr const char* JavaClass = "com.orvane.kq.plugin.core.engine.EnginePluginContext";

  /// Throws std::invalid_argument when either is missing, and platform::NativeError when the
  /// phone lacks the plug-in. Replaces any scene object of that name.
  PluginContext(const std::shared_ptr<IPluginContextListener>& listener,
                const std::string& gameObjectName);

  std::shared_ptr<platform::NativeObject> Context;

  template <std::derived_from<PluginMessage> T>
  std::int64_t RegisterCallback(std::function<void(const T&)> action) {
    return _manager->Register<T>(std::move(action));
  }

  engine::Ref<engine::SceneObject> GameObject() const { return _gameObject; }
  engine::Ref<PluginContextManager> Manager() const { return _manager; }

 private:
  engine::Ref<engine::SceneObject> _gameObject;
  engine::Ref<PluginContextManager> _manager;
};

}  // namespace sdk::plugin
