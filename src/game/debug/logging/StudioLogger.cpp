/*
 * Puts all three kinds of line through one routine, which checks the level before it chooses a
 * destination.
 */
#include "game/debug/logging/StudioLogger.h"

#include "platform/device/Device.h"

namespace quillmoor::studio {

namespace {

void Write(LogLevel level, const Event<std::string>& handlers, LogType type,
           const std::string& text) {
  // Levels compare in the order they are declared: at INFO, a DEBUG line is dropped and a WARNING
  // passes; at ALWAYS, even errors are dropped.
  if (level < Logger::CurrentLogLevel) return;
  if (handlers) {
    handlers(text);
  } else if (platform::Device::DebugToolsEnabled()) {
    Log::Write(type, text);
  }
}

}  // namespace

void Logger::LogInfo(LogLevel logLevel, const std::string& info) {
  Write(logLevel, OnLogInfo, LogType::Info, info);
}

void Logger::LogWarning(const std::string& warning) {
  Write(LogLevel::WARNING, OnLogWarning, LogType::Warning, warning);
}

void Logger::LogError(const std::string& error) {
  Write(LogLevel::ERROR, OnLogError, LogType::Error, error);
}

}  // namespace quillmoor::studio
