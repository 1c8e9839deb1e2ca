#pragma once

#include <stdexcept>

#include "engine/text/Format.h"
#include "game/Game.h"

namespace quillmoor::studio {

enum class LogLevel { VERBOSE, DEBUG, INFO, WARNING, ERROR, ALWAYS, DISABLED };

/// The studio's static logger. A line goes to its handlers or, when there are none and the debug
/// tools are on, to the engine's log.
class Logger {
 public:
  static void LogInfo(LogLevel logLevel, const std::string& info);
  static void LogWarning(const std::string& warning);
  static void LogError(const std::string& error);

  template <class... Args>
  static void LogInfo(LogLevel logLevel, std::string_view format, const FormatArg& first,
                      const Args&... args) {
    LogInfo(logLevel, Format(format, first, args...));
  }
  template <class... Args>
  static void LogWarning(std::string_view format, const FormatArg& first, const Args&... args) {
    LogWarning(Format(format, first, args...));
  }
  template <class... Args>
  static void LogError(std::string_view format, const FormatArg& first, const Args&... args) {
    LogError(Format(format, first, args...));
  }

  static inline LogLevel CurrentLogLevel = LogLevel::INFO;
  static inline Event<std::string> OnLogInfo;
  static inline Event<std::string> OnLogWarning;
  static inline Event<std::string> OnLogError;
};

/// Data that a later version of the game wrote.
class FutureDataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  template <class... Args>
  FutureDataException(std::string_view format, const FormatArg& first, const Args&... args)
      : std::runtime_error(Format(format, first, args...)) {}
};

/// Data that should be there and is not.
class NoDataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quillmoor::studio
