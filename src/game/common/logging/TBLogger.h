#pragma once

#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/common/logging/AutoConfigurable.h"

namespace quillmoor {

/// Who writes a line: an object, a class, a plain name, or nobody.
struct LogSource {
  LogSource(std::nullptr_t = nullptr) {}
  LogSource(const Object* object);
  LogSource(const Type& type);
  LogSource(std::string name) : name(std::move(name)) {}
  LogSource(const char* name) : name(name) {}

  std::optional<std::string> name;  ///< The full name of the class, which the filter goes by.
  std::string text;                 ///< The object's own name, if it has one.
};

/// The core library's logger. It filters by priority and by the class that logs, as the section
/// "Logger" of the configuration says. A fatal line stops nothing.
class TBLogger : public AutoConfigurable {
  ENGINE_TYPE(TBLogger, AutoConfigurable)

 public:
  enum PriorityFlags : int {
    NONE = 0,
    TRACE = 1,
    DEBUG = 2,
    INFO = 4,
    WARNING = 8,
    FATAL = 16,
    ALL = -1
  };

  /// Made and configured at first use.
  static TBLogger& Instance();
  static void SetInstance(Shared<TBLogger> logger);

  static void Log(const LogSource& objectToLog, int priorities, std::string_view message);
  static void LogFatal(const LogSource& source, std::string_view message) {
    Log(source, FATAL, message);
  }
  static void LogWarning(const LogSource& source, std::string_view message) {
    Log(source, WARNING, message);
  }
  static void LogInfo(const LogSource& source, std::string_view message) {
    Log(source, INFO, message);
  }
  /// Only in a build that defines DO_DEBUG.
  static void LogDebug(const LogSource& source, std::string_view message);
  /// Only in a build that defines DO_TRACE.
  static void LogTrace(const LogSource& source, std::string_view message);
  /// Takes a line in the engine's terms; plain information is dropped.
  static void LoggerDelegate(const LogSource& sourceObject, std::string_view message,
                             LogType logType);

  /// Nothing is logged while there are more pushes than pops.
  static void PushLoggingSupression();
  static void PopLoggingSupression();

  void Configure(const Json& dictionary) override;
  void LogMessage(const LogSource& objectToLog, int priorities, std::string_view message);

  /// The priorities and the formatted line.
  Event<int, std::string> LogMessageEvent;

 private:
  /// "[!]Class[:PRIORITY, ...]", where the class may be ALL, NONE or NULL.
  void AddFilterEntry(const std::string& entry);
  bool ShouldLogMessage(const LogSource& source, int priorities) const;

  OrderedMap<std::string, int> m_typesToLogMap;
  OrderedMap<std::string, int> m_typesNotToLogMap;
  int m_suppressLogging = 0;
  bool m_logAllTypes = false;
  int m_logAllTypesPriorites = ALL;
  bool m_excludeAllTypes = false;
  int m_nullPriorityFlags = ALL;
  bool m_excludeNullObjects = false;
  Json m_typesToLog;
  bool m_writeToDeviceConsole = false;
  bool m_writeToEngineConsole = false;
  bool m_showTimeStamp = true;
  bool m_showPriorityNames = true;
  bool m_showObjectName = true;
  bool m_showObjectAsString = false;
  std::string m_timeStampFormat = "{0:HH:mm:ss tt}";
};

/// Relays messages, with their kind, to whoever listens.
struct LoggerHelper {
  void Log(const LogSource& source, const std::string& message, LogType logType) const {
    LogMessageHandler(source, message, logType);
  }
  void LogAssert(const LogSource& source, const std::string& message) const {
    Log(source, message, LogType::Assert);
  }
  void LogError(const LogSource& source, const std::string& message) const {
    Log(source, message, LogType::Error);
  }
  void LogException(const LogSource& source, const std::string& message) const {
    Log(source, message, LogType::Exception);
  }
  void LogDebug(const LogSource& source, const std::string& message) const {
    Log(source, message, LogType::Info);
  }
  void LogInfo(const LogSource& source, const std::string& message) const {
    Log(source, message, LogType::Info);
  }
  void LogWarning(const LogSource& source, const std::string& message) const {
    Log(source, message, LogType::Warning);
  }

  Event<LogSource, std::string, LogType> LogMessageHandler;
};

}  // namespace quillmoor
