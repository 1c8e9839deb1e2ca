#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace sdk {

/// The readable name of a type, with "." between its namespaces.
std::string TypeNameOf(const std::type_info& type);

/// A shared handle on an exception object, or none. Failures travel through futures as these.
class Error {
 public:
  Error() = default;
  explicit Error(std::exception_ptr pointer);
  template <std::derived_from<std::exception> E>
  Error(E exception) : Error(std::make_exception_ptr(std::move(exception))) {}

  /// The exception being handled; for use inside a catch block.
  static Error Current() { return Error(std::current_exception()); }

  explicit operator bool() const { return _pointer != nullptr; }
  bool operator==(const Error& other) const { return _pointer == other._pointer; }

  template <class E>
  const E* As() const {
    return dynamic_cast<const E*>(_object);
  }
  template <class E>
  bool Is() const {
    return As<E>() != nullptr;
  }

  std::string Message() const;
  std::string TypeName() const;
  std::string StackTrace() const;
  Error InnerException() const;
  [[noreturn]] void Rethrow() const { std::rethrow_exception(_pointer); }

 private:
  std::exception_ptr _pointer;
  const std::exception* _object = nullptr;  ///< Owned by `_pointer`; null for a foreign throw.
};

/// Base of the SDKs' exceptions: a message and, optionally, the failure that caused it.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, Error inner = {})
      : std::runtime_error(message), _inner(std::move(inner)) {}

  const Error& InnerException() const { return _inner; }
  virtual std::string StackTrace() const { return {}; }

 private:
  Error _inner;
};

/// Something that had to be there (a future, a function's result) was empty.
struct NullReferenceException : Exception {
  NullReferenceException() : Exception("Object reference not set to an instance of an object.") {}
};

/// A blocking wait ran out of time.
struct TimeoutException : Exception {
  TimeoutException() : Exception("The operation has timed out.") {}
};

/// A text does not have the form that its reader expects.
struct FormatException : Exception {
  using Exception::Exception;
};

/// An error that a service describes by a code.
struct APIError : Exception {
  APIError() : Exception("General Error") {}
  explicit APIError(const std::string& message, Error inner = {})
      : Exception(message, std::move(inner)) {}
  explicit APIError(int errorCode, const std::string& message = "Error with code.")
      : Exception(message), code(errorCode) {}

  int code = 0;
};

}  // namespace sdk
