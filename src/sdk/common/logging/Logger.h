#pragma once

#include "sdk/common/logging/LogInfo.h"

namespace sdk {

class LoggerManagerImpl;

/// The named logger of one class; see `LoggerManager::GetLogger`. Usable from any thread.
class Logger {
 public:
  Logger(LoggerManagerImpl& manager, std::string category)
      : _manager(manager), _category(std::move(category)) {}

  const std::string& Category() const { return _category; }

  /// With `stackTrace` and no error, the record carries the call stack instead.
  void Log(LogLevel level, const sdk::Error& error, LogMessage message, bool stackTrace = false,
           CallSite site = CallSite()) const;
  void LogWithContext(LogLevel level, const sdk::Error& error, LogMessage message,
                      std::optional<std::string> context, bool stackTrace = false,
                      CallSite site = CallSite()) const;

  void Trace(LogMessage message, bool stackTrace = false, CallSite site = CallSite()) const;
  void Debug(LogMessage message, bool stackTrace = false, CallSite site = CallSite()) const;
  void Info(LogMessage message, bool stackTrace = false, CallSite site = CallSite()) const;
  void Warn(LogMessage message, bool stackTrace = false, CallSite site = CallSite()) const;
  void Error(LogMessage message, bool stackTrace = false, CallSite site = CallSite()) const;
  void Warn(const sdk::Error& error, LogMessage message, CallSite site = CallSite()) const;
  void Error(const sdk::Error& error, LogMessage message, CallSite site = CallSite()) const;

  // The same with a free text of the caller's beside the message; see also `LogWithContext`.
  void TraceWithContext(LogMessage message, std::string context, bool stackTrace = false,
                        CallSite site = CallSite()) const;
  void DebugWithContext(LogMessage message, std::string context, bool stackTrace = false,
                        CallSite site = CallSite()) const;
  void InfoWithContext(LogMessage message, std::string context, bool stackTrace = false,
                       CallSite site = CallSite()) const;
  void WarnWithContext(LogMessage message, std::string context, bool stackTrace = false,
                       CallSite site = CallSite()) const;
  void ErrorWithContext(LogMessage message, std::string context, bool stackTrace = false,
                        CallSite site = CallSite()) const;

  /// Whether any writer takes such a record from the calling method.
  bool IsLevelEnabled(LogLevel level, std::string_view methodName = __builtin_FUNCTION()) const;
  bool IsTraceEnabled(std::string_view methodName = __builtin_FUNCTION()) const;
  bool IsDebugEnabled(std::string_view methodName = __builtin_FUNCTION()) const;
  bool IsInfoEnabled(std::string_view methodName = __builtin_FUNCTION()) const;
  bool IsWarnEnabled(std::string_view methodName = __builtin_FUNCTION()) const;
  bool IsErrorEnabled(std::string_view methodName = __builtin_FUNCTION()) const;

 private:
  void DoLog(const LogInfo& unfiltered) const;

  LoggerManagerImpl& _manager;
  std::string _category;
};

}  // namespace sdk
