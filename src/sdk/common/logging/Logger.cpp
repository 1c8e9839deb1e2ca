#include "sdk/common/logging/Logger.h"

#include "engine/core/Log.h"
#include "sdk/common/logging/LoggerManager.h"
#include "sdk/common/utils/ScopeExit.h"

namespace sdk {

void Logger::Log(LogLevel level, const sdk::Error& error, LogMessage message, bool stackTrace,
                 CallSite site) const {
  LogWithContext(level, error, std::move(message), std::nullopt, stackTrace, std::move(site));
}

void Logger::LogWithContext(LogLevel level, const sdk::Error& error, LogMessage message,
                            std::optional<std::string> context, bool stackTrace,
                            CallSite site) const {
  LogInfo info(level, _category, std::move(message), error, std::move(site));
  info.logContext = std::move(context);
  if (stackTrace && !error) info.exception = StackTraceException();
  DoLog(info);
}

void Logger::DoLog(const LogInfo& unfiltered) const {
  const std::optional<LogInfo> info = _manager.DoLogFilter(unfiltered);
  if (!info || info->level == LogLevel::None || !_manager.LoggingEnabled(*info)) return;

  _manager.DisableLogging();
  const ScopeExit enable([this] { _manager.EnableLogging(); });
  for (const auto& writer : _manager.ShouldLog(info->level, _category, info->site.methodName)) {
    try {
      if (writer->WriteImmediate(*info)) continue;
      if (const auto write = writer->Write(*info)) write();
    } catch (...) {
      engine::Log::Error(sdk::Error::Current().Message());
    }
  }
}

bool Logger::IsLevelEnabled(LogLevel level, std::string_view methodName) const {
  return !_manager.ShouldLog(level, _category, methodName).empty();
}

void Logger::Trace(LogMessage message, bool stackTrace, CallSite site) const {
  Log(LogLevel::Trace, {}, std::move(message), stackTrace, std::move(site));
}
void Logger::Debug(LogMessage message, bool stackTrace, CallSite site) const {
  Log(LogLevel::Debug, {}, std::move(message), stackTrace, std::move(site));
}
void Logger::Info(LogMessage message, bool stackTrace, CallSite site) const {
  Log(LogLevel::Info, {}, std::move(message), stackTrace, std::move(site));
}
void Logger::Warn(LogMessage message, bool stackTrace, CallSite site) const {
  Log(LogLevel::Warn, {}, std::move(message), stackTrace, std::move(site));
}
void Logger::Error(LogMessage message, bool stackTrace, CallSite site) const {
  Log(LogLevel::Error, {}, std::move(message), stackTrace, std::move(site));
}
void Logger::Warn(const sdk::Error& error, LogMessage message, CallSite site) const {
  Log(LogLevel::Warn, error, std::move(message), false, std::move(site));
}
void Logger::Error(const sdk::Error& error, LogMessage message, CallSite site) const {
  Log(LogLevel::Error, error, std::move(message), false, std::move(site));
}

void Logger::TraceWithContext(LogMessage message, std::string context, bool stackTrace,
                              CallSite site) const {
  LogWithContext(LogLevel::Trace, {}, std::move(message), context, stackTrace, std::move(site));
}
void Logger::DebugWithContext(LogMessage message, std::string context, bool stackTrace,
                              CallSite site) const {
  LogWithContext(LogLevel::Debug, {}, std::move(message), context, stackTrace, std::move(site));
}
void Logger::InfoWithContext(LogMessage message, std::string context, bool stackTrace,
                             CallSite site) const {
  LogWithContext(LogLevel::Info, {}, std::move(message), context, stackTrace, std::move(site));
}
void Logger::WarnWithContext(LogMessage message, std::string context, bool stackTrace,
                             CallSite site) const {
  LogWithContext(LogLevel::Warn, {}, std::move(message), context, stackTrace, std::move(site));
}
void Logger::ErrorWithContext(LogMessage message, std::string context, bool stackTrace,
                              CallSite site) const {
  LogWithContext(LogLevel::Error, {}, std::move(message), context, stackTrace, std::move(site));
}

bool Logger::IsTraceEnabled(std::string_view methodName) const {
  return IsLevelEnabled(LogLevel::Trace, methodName);
}
bool Logger::IsDebugEnabled(std::string_view methodName) const {
  return IsLevelEnabled(LogLevel::Debug, methodName);
}
bool Logger::IsInfoEnabled(std::string_view methodName) const {
  return IsLevelEnabled(LogLevel::Info, methodName);
}
bool Logger::IsWarnEnabled(std::string_view methodName) const {
  return IsLevelEnabled(LogLevel::Warn, methodName);
}
bool Logger::IsErrorEnabled(std::string_view methodName) const {
  return IsLevelEnabled(LogLevel::Error, methodName);
}

}  // namespace sdk
