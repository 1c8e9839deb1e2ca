#pragma once

#include <memory>
#include "sdk/common/logging/LogInfo.h"

namespace sdk {

class LoggerManagerImpl;

/// The ids that the SDK's own writers declare.
struct LogWriter {
  static constexpr const char* ServiceLogWriter = "Service";
  static constexpr const char* ConsoleLogWriter = "Console";
  static constexpr const char* EngineLogWriter = "Engine";
};

/// Takes log records somewhere.
class ILogWriter {
 public:
  virtual ~ILogWriter() = default;

  /// An action, possibly empty, that writes the record.
  virtual std::function<void()> Write(const LogInfo& info) = 0;
  /// Writes at once and answers true, or answers false to be asked for `Write`.
  virtual bool WriteImmediate(const LogInfo& info) { return false; }
  /// Only a writer that declares an id can be given levels of its own.
  virtual std::optional<std::string> Id() const { return std::nullopt; }
};

using LogWriterPtr = std::shared_ptr<ILogWriter>;

/// A writer that is told which manager it was added to.
class ILogWriterLoggerManager : public ILogWriter {
 public:
  virtual void SetLoggerManager(LoggerManagerImpl& manager) = 0;
};

/// An older writer contract; use `ILogWriter` instead.
class ILoggerWriter {
 public:
  virtual ~ILoggerWriter() = default;
  virtual std::function<void()> Write(const LogInfo& info, const std::string& message,
                                      const Error& exception) = 0;
};

/// An older writer contract; use `ILogWriter` instead.
class ILoggerWriterAsync {
 public:
  virtual ~ILoggerWriterAsync() = default;
  virtual std::function<void()> Write(LogLevel level, const std::string& category,
                                      std::function<std::string()> message,
                                      const Error& exception) = 0;
};

/// Lets an `ILoggerWriter` serve as an `ILogWriter`.
class LoggerWriterWrapper final : public ILogWriter {
 public:
  explicit LoggerWriterWrapper(std::shared_ptr<ILoggerWriter> writer)
      : _writer(std::move(writer)) {}

  std::function<void()> Write(const LogInfo& info) override {
    return _writer->Write(info, info.MessageText(), info.exception);
  }

 private:
  std::shared_ptr<ILoggerWriter> _writer;
};

/// Lets an `ILoggerWriterAsync` serve as an `ILogWriter`.
class LoggerWriterAsyncWrapper final : public ILogWriter {
 public:
  explicit LoggerWriterAsyncWrapper(std::shared_ptr<ILoggerWriterAsync> writer)
      : _writer(std::move(writer)) {}

  std::function<void()> Write(const LogInfo& info) override {
    return _writer->Write(
        info.level, info.category, [info] { return info.MessageText(); }, info.exception);
  }

 private:
  std::shared_ptr<ILoggerWriterAsync> _writer;
};

}  // namespace sdk
