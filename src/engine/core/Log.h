#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// `Exception` marks an error that the engine caught at a callback boundary: always a defect.
enum class LogType { Error, Assert, Warning, Info, Exception };

/// The console. Safe to write to from any thread.
class Log {
 public:
  using Listener = std::function<void(LogType type, const std::string& message)>;

  static void Write(LogType type, std::string_view message);

  static void Info(std::string_view message) { Write(LogType::Info, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }

  template <class First, class... Rest>
  static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(LogType::Info, format, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(LogType::Warning, format, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(LogType::Error, format, fmt::make_format_args(first, rest...));
  }

  /// Logs a message the first time it is seen, for faults that would recur every frame.
  static void ErrorOnce(std::string_view message);

  /// Logs a caught error; `where` names the callback or object it came from.
  static void Exception(std::exception_ptr error, std::string_view where = {});

  /// Listeners are called inside the logging call. Returns an id for `RemoveListener`.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  /// Whether `Info` lines are printed on the standard error stream. Listeners get them regardless.
  static void SetVerbose(bool verbose);

  /// How many errors, assertions and exceptions have been logged so far.
  static int ErrorCount();

 private:
  static void WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args);
};

/// The text of a caught error.
std::string MessageOf(std::exception_ptr error);

/// Runs `action`; an error it throws is logged instead of passed on. Returns whether it completed.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    Log::Exception(std::current_exception(), where);
    return false;
  }
}

}  // namespace engine
