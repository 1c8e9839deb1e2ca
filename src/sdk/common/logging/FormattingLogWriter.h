#pragma once

#include "sdk/common/logging/ILogWriter.h"

namespace sdk {

/// Turns each record into a line of text, followed by its exception if it has one.
class FormattingLogWriter : public ILogWriter {
 public:
  static constexpr const char* DefaultLogFormat =
      "{0:yyyy-MM-dd'T'HH:mm:ss'Z'} {1,6} {2}.{4}:{5} {3}";

  std::function<void()> Write(const LogInfo& info) override;
  bool WriteImmediate(const LogInfo& info) override;

  /// Its holes are the time, level, category, message, method and line.
  std::string format = DefaultLogFormat;

 protected:
  virtual void WriteFormatted(LogLevel level, const std::string& text) = 0;
};

/// Writes to the standard output stream, and warnings and errors to the standard error stream.
class ConsoleLoggerWriter final : public FormattingLogWriter {
 public:
  static std::shared_ptr<FormattingLogWriter> Instance();
  std::optional<std::string> Id() const override { return LogWriter::ConsoleLogWriter; }

 private:
  void WriteFormatted(LogLevel level, const std::string& text) override;
};

/// Writes to the engine's console.
class EngineLoggerWriter final : public FormattingLogWriter {
 public:
  /// Begins every line, so that the log service does not capture the SDK's records a second time.
  static constexpr const char* LogTag = "ServiceLoggerWriter:";

  static std::shared_ptr<FormattingLogWriter> Instance();
  std::optional<std::string> Id() const override { return LogWriter::EngineLogWriter; }

 private:
  void WriteFormatted(LogLevel level, const std::string& text) override;
};

}  // namespace sdk
