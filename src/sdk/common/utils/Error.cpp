#include "sdk/common/utils/Error.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace sdk {

std::string TypeNameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

Error::Error(std::exception_ptr pointer) : _pointer(std::move(pointer)) {
  if (!_pointer) return;
  try {
    Rethrow();
  } catch (const std::exception& object) {
    _object = &object;
  } catch (...) {
    // Not a standard exception: it still travels, but has no message to read.
  }
}

std::string Error::Message() const { return _object ? _object->what() : ""; }

std::string Error::TypeName() const { return _object ? TypeNameOf(typeid(*_object)) : "unknown"; }

std::string Error::StackTrace() const {
  const auto* exception = As<Exception>();
  return exception ? exception->StackTrace() : "";
}

Error Error::InnerException() const {
  const auto* exception = As<Exception>();
  return exception ? exception->InnerException() : Error();
}

}  // namespace sdk
