#pragma once

#include <functional>
#include <optional>
#include "engine/reflect/Enum.h"
#include "engine/system/Guid.h"
#include "sdk/common/utils/Error.h"

namespace sdk {

/// A record passes a threshold at or below its own level. `None` is a threshold only.
enum class LogLevel { Trace, Debug, Info, Warn, Error, None };

/// Where a log call was made; as a default argument it names the caller.
struct CallSite {
  explicit CallSite(std::string_view method = __builtin_FUNCTION(), int line = __builtin_LINE(),
                    std::string_view file = __builtin_FILE())
      : methodName(method), lineNumber(line), path(file) {}

  static CallSite Unknown() { return CallSite("", 0, ""); }

  std::string methodName;
  int lineNumber;
  std::string path;
};

/// A text, or a function that makes it only when a writer reads it.
class LogMessage {
 public:
  LogMessage() = default;
  LogMessage(const char* text) : _text(text) {}
  LogMessage(std::string text) : _text(std::move(text)) {}
  template <std::invocable F>
  LogMessage(F makeText) : _makeText(std::move(makeText)) {}

  std::string Text() const { return _makeText ? _makeText() : _text; }

 private:
  std::string _text;
  std::function<std::string()> _makeText;
};

/// One log record.
struct LogInfo {
  /// Stamps the record with a new id and the current time.
  LogInfo(LogLevel recordLevel, std::string recordCategory, LogMessage recordMessage,
          Error error = {}, CallSite callSite = CallSite::Unknown());

  std::string MessageText() const { return message.Text(); }
  /// Compact JSON.
  std::string ToString() const;

  engine::Guid id;
  int64_t timestamp;  ///< Milliseconds since 1970.
  LogLevel level;
  std::string category;
  LogMessage message;
  std::optional<std::string> logContext;
  Error exception;
  CallSite site;
};

/// Not a failure: carries the call stack of a log call that asked for one.
class StackTraceException : public Exception {
 public:
  StackTraceException();
  std::string StackTrace() const override { return _stack; }

 private:
  std::string _stack;
};

}  // namespace sdk
