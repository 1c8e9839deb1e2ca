/*
 * Links one native plug-in to its listener. PluginContext creates the native context and a scene
 * object whose PluginContextManager takes in the messages as JSON text. Each message is parsed
 * first, and dropped with a warning if that fails. Events and logs then go to the listener if it
 * is still alive, while a callback's answer goes to the action that Register stored under its id.
 * An action must be registered before its answer arrives, or the answer is dropped.
 */
#include "sdk/purchase/plugin/PluginContext.h"

#include <stdexcept>

#include "engine/reflect/Describe.h"
#include "platform/device/NativeBridge.h"

namespace sdk::plugin {

ENGINE_DESCRIBE(PluginContextManager) {
  ENGINE_METHODS(OnEventReceived, OnCallbackReceived, OnLogReceived);
}

// Starting with the silent provider lets OnLogReceived use kqProvider without a null check; a
// derived class that replaces it must keep it non-null.
AbstractPluginContext::AbstractPluginContext() : kqProvider(std::make_shared<NullKQProvider>()) {}

void AbstractPluginContext::OnLogReceived(const PluginLog& log) {
  switch (log.Severity) {
    case LogSeverity::VERBOSE:
    case LogSeverity::DEBUG:
      return kqProvider->LogDebug(log.Message);
    case LogSeverity::INFO:
      return kqProvider->LogInfo(log.Message);
    case LogSeverity::WARNING:
      return kqProvider->LogWarning(log.Message);
    case LogSeverity::ERROR:
    case LogSeverity::ASSERT:
      return kqProvider->LogError(log.Message);
  }
}

namespace {

/// A message that cannot be read is the plug-in's fault: it is logged and dropped.
template <class T>
std::optional<T> Read(const std::string& pluginName, std::string_view kind, std::string_view json) {
  try {
    return ParsePluginMessage<T>(json);
  } catch (const std::exception& error) {
    engine::Log::Warning("{} dropped a {} it could not read: {}", pluginName, kind, error.what());
    return std::nullopt;
  }
}

}  // namespace

void PluginContextManager::OnEventReceived(std::string json) {
  const std::optional<PluginEvent> event = Read<PluginEvent>(PluginName, "native event", json);
  if (!event) return;
  // The lock keeps the listener alive for the length of the call; once it has gone, events are
  // dropped silently.
  if (const auto listener = Listener.lock()) listener->OnEventReceived(*event);
}

void PluginContextManager::OnCallbackReceived(std::string json) {
  const std::optional<PluginCallback> callback =
      Read<PluginCallback>(PluginName, "native callback", json);
  if (callback) Invoke(*callback);
}

void PluginContextManager::OnLogReceived(std::string json) {
  const std::optional<PluginLog> log = Read<PluginLog>(PluginName, "native log", json);
  if (!log) return;
  const std::string line = CreateLogMessage(*log);
  switch (log->Severity) {
    case LogSeverity::VERBOSE:
    case LogSeverity::DEBUG:
    case LogSeverity::INFO:
      engine::Log::Info(line);
      break;
    case LogSeverity::WARNING:
      engine::Log::Warning(line);
      break;
    case LogSeverity::ERROR:
      engine::Log::Error(line);
      break;
    // An assert is not written to the engine's log here, but still reaches the listener below.
    case LogSeverity::ASSERT:
      break;
  }
  if (const auto listener = Listener.lock()) listener->OnLogReceived(*log);
}

std::int64_t PluginContextManager::Register(Callback callback) {
  // Ids count up from 0 and are not reused, so a late answer cannot reach a newer callback.
  callback.Id = _nextId++;
  _callbacks.push_back(std::move(callback));
  return _callbacks.back().Id;
}

void PluginContextManager::Invoke(const PluginCallback& message) {
  // The entry stays registered after it has run, so one id can be answered several times.
  const auto callback = std::ranges::find(_callbacks, message.CallbackId, &Callback::Id);
  if (callback == _callbacks.end()) {
    engine::Log::Warning("{} dropped an answer for callback {}, which nothing registered",
                         PluginName, message.CallbackId);
    return;
  }
  std::unique_ptr<PluginMessage> record;
  try {
    // Absent data is read as an empty object, which gives a record with its defaults instead of a
    // parse error.
    record = callback->Parse(message.Data.value_or("{}"));
  } catch (const std::exception& error) {
    engine::Log::Warning("{} dropped an answer for callback {} it could not read: {}", PluginName,
                         message.CallbackId, error.what());
    return;
  }
  // Without data the outer message is the only content, such as a failure text, so it is handed
  // on. With data, the record keeps the Message read from that data.
  if (!message.Data) record->Message = message.Message;
  // A copy is run because Register may reallocate the vector, which would destroy the function
  // while it is running.
  const auto action = callback->Action;  // The action may register more callbacks.
  action(*record);
}

std::string PluginContextManager::CreateLogMessage(const PluginLog& log) const {
  std::string line = fmt::format("KQ Plugin Core - {} - {}", PluginName, log.Message);
  const bool hasException = log.Exception && !log.Exception->empty();
  // Data, exception and stack are added only when there is an exception. Data of "{}" is left out,
  // while absent data differs from "{}" and gives an empty Data line.
  if (hasException && log.Data != "{}") line += fmt::format("\nData: {}", log.Data.value_or(""));
  if (hasException) line += fmt::format("\nNative Exception: {}", *log.Exception);
  if (hasException && !log.StackTrace.empty()) line += fmt::format("\nStack:\n{}", log.StackTrace);
  return line;
}

PluginContext::PluginContext(const std::shared_ptr<IPluginContextListener>& listener,
                             const std::string& gameObjectName) {
  if (!listener) throw std::invalid_argument("Value cannot be null. (Parameter 'listener')");
  if (gameObjectName.empty()) {
    throw std::invalid_argument("Value cannot be null. (Parameter 'gameObjectName')");
  }
  // Created before the scene is touched, so if this throws, an older receiver of the same name
  // stays in place.
  Context = platform::NativeBridge::Create(JavaClass, {engine::Json(gameObjectName)});
  if (const engine::Ref<engine::SceneObject> older = engine::SceneObject::Find(gameObjectName)) {
    // Out of the search at once, so that this frame's messages already find the new receiver.
    older->SetActive(false);
    engine::Destroy(older);
  }
  _gameObject = engine::SceneObject::Create(gameObjectName);
  _gameObject->KeepAcrossScenes();
  _manager = _gameObject->AddComponent<PluginContextManager>();
  _manager->Listener = listener;
  _manager->PluginName = gameObjectName;
}

}  // namespace sdk::plugin
