#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace platform {

/// An unknown native class or method, or a failure inside one.
class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using NativeArguments = std::vector<engine::Json>;

/// An object of one of the phone's plug-ins, whose methods are called by name.
class NativeObject {
 public:
  virtual ~NativeObject() = default;

  /// Throws NativeError.
  engine::Json Call(std::string_view method, const NativeArguments& arguments = {});

 protected:
  using Method = std::function<engine::Json(const NativeArguments& arguments)>;

  /// A plug-in lists its methods in its constructor.
  void Define(std::string_view name, Method method);

 private:
  engine::OrderedMap<std::string, Method> _methods;
};

/// Calls into the phone's plug-ins by class name, and carries their messages back.
class NativeBridge {
 public:
  using Factory = std::function<std::shared_ptr<NativeObject>(const NativeArguments& arguments)>;
  using Receiver = std::function<void(const std::string& method, const std::string& message)>;

  /// Replaces any class of that name; an empty factory removes it. Returns true, so that a plug-in
  /// can register itself while initialising a static.
  static bool RegisterClass(std::string_view className, Factory factory);
  static bool HasClass(std::string_view className);
  /// These throw NativeError for an unknown class.
  static std::shared_ptr<NativeObject> Create(std::string_view className,
                                              const NativeArguments& arguments = {});
  /// The class's one shared object, which also answers its static methods.
  static std::shared_ptr<NativeObject> Instance(std::string_view className);
  static engine::Json CallStatic(std::string_view className, std::string_view method,
                                 const NativeArguments& arguments = {});

  /// On a later frame and in order, calls `method(message)` on the components of the scene object
  /// of that name. Safe from any thread.
  static void SendMessage(std::string objectName, std::string method, std::string message);
  /// Takes a name's messages in place of a scene object; an empty receiver gives them back.
  static void SetReceiver(std::string_view objectName, Receiver receiver);

  /// Drops shared objects and receivers; classes stay registered.
  static void Reset();
};

}  // namespace platform
