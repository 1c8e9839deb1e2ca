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

// Each level's calls are the general ones with that level filled in.
#define SDK_LOGGER_LEVEL(Level)                                                                    \
  void Logger::Level(LogMessage message, bool stackTrace, CallSite site) const {                   \
    Log(LogLevel::Level, {}, std::move(message), stackTrace, std::move(site));                     \
  }                                                                                                \
  void Logger::Level##WithContext(LogMessage message, std::string context, bool stackTrace,        \
                                  CallSite site) const {                                           \
    LogWithContext(LogLevel::Level, {}, std::move(message), context, stackTrace, std::move(site)); \
  }                                                                                                \
  bool Logger::Is##Level##Enabled(std::string_view methodName) const {                             \
    return IsLevelEnabled(LogLevel::Level, methodName);                                            \
  }

SDK_LOGGER_LEVEL(Trace)
SDK_LOGGER_LEVEL(Debug)
SDK_LOGGER_LEVEL(Info)
SDK_LOGGER_LEVEL(Warn)
SDK_LOGGER_LEVEL(Error)

#undef SDK_LOGGER_LEVEL

void Logger::Warn(const sdk::Error& error, LogMessage message, CallSite site) const {
  Log(LogLevel::Warn, error, std::move(message), false, std::move(site));
}
void Logger::Error(const sdk::Error& error, LogMessage message, CallSite site) const {
  Log(LogLevel::Error, error, std::move(message), false, std::move(site));
}

}  // namespace sdk
