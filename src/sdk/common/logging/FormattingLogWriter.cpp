/*
 * Formats a log record into one text and hands it to WriteFormatted, where the console and engine
 * writers choose their stream or log type. WriteImmediate does the work and answers true; Write
 * merely wraps the same call for later.
 */
#include "sdk/common/logging/FormattingLogWriter.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace sdk {

std::function<void()> FormattingLogWriter::Write(const LogInfo& info) {
  // The record is copied but the writer is held by plain pointer, so the writer must outlive the
  // action.
  return [this, info] { WriteImmediate(info); };
}

bool FormattingLogWriter::WriteImmediate(const LogInfo& info) {
  std::string text =
      engine::Format(format, engine::DateTime::FromUnixMilliseconds(info.timestamp),
                     engine::strings::ToUpper(engine::EnumName(info.level)), info.category,
                     info.MessageText(), info.site.methodName, info.site.lineNumber);
  if (const Error& error = info.exception) {
    text += fmt::format("\n{}: {}\n{}", error.TypeName(), error.Message(), error.StackTrace());
  }
  // A record of level None is dropped, yet still reported as handled.
  if (info.level != LogLevel::None) WriteFormatted(info.level, text);
  return true;
}

std::shared_ptr<FormattingLogWriter> ConsoleLoggerWriter::Instance() {
  static const auto instance = std::make_shared<ConsoleLoggerWriter>();
  return instance;
}

void ConsoleLoggerWriter::WriteFormatted(LogLevel level, const std::string& text) {
  // Relies on the order of the levels: those from Warn upwards go to the error stream.
  fmt::print(level >= LogLevel::Warn ? stderr : stdout, "{}\n", text);
}

std::shared_ptr<FormattingLogWriter> EngineLoggerWriter::Instance() {
  static const auto instance = std::make_shared<EngineLoggerWriter>();
  return instance;
}

void EngineLoggerWriter::WriteFormatted(LogLevel level, const std::string& text) {
  // Levels other than Warn and Error keep this type.
  engine::LogType type = engine::LogType::Info;
  if (level == LogLevel::Warn) type = engine::LogType::Warning;
  if (level == LogLevel::Error) type = engine::LogType::Error;
  engine::Log::Write(type, fmt::format("{} {}", LogTag, text));
}

}  // namespace sdk
