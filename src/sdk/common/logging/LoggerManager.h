#pragma once

#include <map>
#include <mutex>
#include "engine/containers/OrderedMap.h"
#include "sdk/common/logging/ILogWriter.h"
#include "sdk/common/logging/Logger.h"
#include "sdk/common/utils/ReentranceProtect.h"

namespace sdk {

class IExecutor;
template <class Key, class Value>
class MemoryCache;

/// Decides which writers take a record: by a default level, and by levels for category prefixes
/// and single methods, each shared or set for one writer id. A writer's own levels can add records
/// to the shared ones, never remove them.
class LoggerManagerImpl {
 public:
  using CategoryLevels = engine::OrderedMap<std::string, LogLevel>;
  using Filter = std::function<std::optional<LogInfo>(const LogInfo&)>;

  /// The writer id under which shared levels are kept.
  static constexpr const char* AllWriters = "";

  LoggerManagerImpl();
  ~LoggerManagerImpl();

  const Logger& GetLogger(const std::string& category);

  void AddWriter(const std::string& id, LogWriterPtr writer);
  /// Under the id that the writer declares, or else the name of its class.
  void AddWriter(LogWriterPtr writer);
  void AddWriter(const std::shared_ptr<ILoggerWriter>& writer, std::string id = {});
  void AddWriter(const std::shared_ptr<ILoggerWriterAsync>& writer, std::string id = {});
  LogWriterPtr GetWriter(const std::string& id) const;
  void RemoveWriter(const std::string& id);
  void ClearWriters();
  std::vector<LogWriterPtr> Writers() const;

  LogLevel DefaultLogLevel() const;
  void SetDefaultLogLevel(LogLevel level, const std::string& writerId = AllWriters);
  const CategoryLevels& Categories() const { return _categoryMap.at(AllWriters); }
  /// `prefix` is whole dot-separated parts of a category, or a category and a method name.
  void AddCategory(const std::string& prefix, LogLevel level,
                   const std::string& writerId = AllWriters);
  void RemoveCategory(const std::string& prefix, const std::string& writerId = AllWriters);
  void ClearCategories();

  void SetExecutor(std::shared_ptr<IExecutor> executor);
  /// The filter may rewrite a record, or drop it by answering nothing.
  void SetLogFilter(Filter filter);
  std::optional<LogInfo> DoLogFilter(const LogInfo& info) const;

  /// The writers that take such a record. A category without a logger throws.
  std::vector<LogWriterPtr> ShouldLog(LogLevel level, const std::string& category,
                                      std::string_view methodName);

  /// While disabled, the SDK's own records are dropped, so that writing one cannot cause another.
  static void DisableLogging();
  static void EnableLogging();
  static bool LoggingEnabled(const LogInfo& info);

 private:
  using DecisionCache = MemoryCache<std::string, std::vector<LogWriterPtr>>;

  /// `None` for a writer that has no level of its own for the record.
  LogLevel Threshold(const std::string& category, std::string_view methodName,
                     const std::string& writerId) const;
  std::vector<LogWriterPtr> Decide(LogLevel level, const std::string& category,
                                   std::string_view methodName) const;
  bool CheckWriterId(const std::string& writerId);
  /// Locks the manager for a change that outdates its decisions.
  std::unique_lock<std::recursive_mutex> BeginChange();

  mutable std::recursive_mutex _mutex;
  std::map<std::string, CategoryLevels> _categoryMap{{AllWriters, {}}};
  std::map<std::string, LogLevel> _defaultLogLevels{{AllWriters, LogLevel::Info}};
  std::map<std::string, Logger> _loggers;
  engine::OrderedMap<std::string, LogWriterPtr> _loggerWriters;
  std::unique_ptr<DecisionCache> _shouldLogCache;
  ReentranceProtect _protect;
  Filter _logFilter;
};

/// The process's logger manager. It starts with the engine console as its only writer.
class LoggerManager {
 public:
  static LoggerManagerImpl& Instance();
  /// `category` is by convention the dotted full name of the class that logs.
  static const Logger& GetLogger(const std::string& category) {
    return Instance().GetLogger(category);
  }
  static bool IsLogEnabled(const std::string& category, LogLevel level,
                           std::string_view methodName = __builtin_FUNCTION()) {
    return !Instance().ShouldLog(level, category, methodName).empty();
  }
};

}  // namespace sdk
