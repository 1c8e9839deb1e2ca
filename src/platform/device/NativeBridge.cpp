/*
 * Keeps three tables by name, of class factories, shared objects and message receivers, and routes
 * calls and messages through them. A static call finds or creates the class's shared object, then
 * looks the method up in that object's own table. Messages travel the other way: they are posted
 * to the platform, and their target is looked up on delivery rather than on sending.
 */
#include "platform/device/NativeBridge.h"

#include "engine/core/Log.h"
#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"

namespace platform {
namespace {

struct BridgeState {
  engine::OrderedMap<std::string, NativeBridge::Factory> classes;
  engine::OrderedMap<std::string, std::shared_ptr<NativeObject>> instances;
  engine::OrderedMap<std::string, NativeBridge::Receiver> receivers;
};

BridgeState& State() {
  static BridgeState& state = *new BridgeState;  // Never freed: destructors may still call out.
  return state;
}

void Deliver(const std::string& objectName, const std::string& method, const std::string& message) {
  // The receiver is a local copy, so it may replace or remove itself while it runs. An empty one
  // fails the test, and the message goes to the scene object.
  if (const NativeBridge::Receiver receiver = State().receivers.GetOr(objectName)) {
    receiver(method, message);
    return;
  }
  const engine::Ref<engine::SceneObject> target = engine::SceneObject::Find(objectName);
  if (target && target->SendMessage(method, message)) return;
  engine::Log::Warning("Native message {} found no receiver on \"{}\"", method, objectName);
}

}  // namespace

engine::Json NativeObject::Call(std::string_view method, const NativeArguments& arguments) {
  const Method body = _methods.GetOr(method);
  if (!body) throw NativeError(fmt::format("No native method {}", method));
  try {
    // Errors that are already NativeError pass unchanged, so a nested call's message is not
    // wrapped twice; other standard exceptions become NativeError, the one type that callers need
    // to catch.
    return body(arguments);
  } catch (const NativeError&) {
    throw;
  } catch (const std::exception& error) {
    throw NativeError(fmt::format("Native method {} failed: {}", method, error.what()));
  }
}

void NativeObject::Define(std::string_view name, Method method) {
  _methods[name] = std::move(method);
}

bool NativeBridge::RegisterClass(std::string_view className, Factory factory) {
  // The old class's shared object goes too, or Instance would keep returning it instead of asking
  // the new factory. Holders of a pointer to it keep it alive.
  State().instances.erase(className);
  State().classes[className] = std::move(factory);
  return true;
}

bool NativeBridge::HasClass(std::string_view className) {
  return State().classes.GetOr(className) != nullptr;
}

std::shared_ptr<NativeObject> NativeBridge::Create(std::string_view className,
                                                   const NativeArguments& arguments) {
  const Factory factory = State().classes.GetOr(className);
  if (!factory) throw NativeError(fmt::format("No native class {}", className));
  return factory(arguments);
}

std::shared_ptr<NativeObject> NativeBridge::Instance(std::string_view className) {
  if (!State().instances.contains(className)) {
    // Create runs before anything is inserted, so if it throws, no entry is left and the next call
    // tries again.
    State().instances.emplace(className, Create(className));
  }
  return State().instances.at(className);
}

engine::Json NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                      const NativeArguments& arguments) {
  return Instance(className)->Call(method, arguments);
}

void NativeBridge::SendMessage(std::string objectName, std::string method, std::string message) {
  // The strings are moved into the posted call, which owns them until delivery; the bridge's
  // tables are not touched on the sender's thread.
  Platform::Post(
      std::bind_front(Deliver, std::move(objectName), std::move(method), std::move(message)));
}

void NativeBridge::SetReceiver(std::string_view objectName, Receiver receiver) {
  State().receivers[objectName] = std::move(receiver);
}

void NativeBridge::Reset() {
  State().instances.clear();
  State().receivers.clear();
}

}  // namespace platform
