#include "sdk/common/logging/LoggerManager.h"

#include "engine/core/Log.h"
#include "sdk/common/cache/MemoryCache.h"
#include "sdk/common/logging/FormattingLogWriter.h"

namespace sdk {

namespace {

std::atomic<int> disableLevel = 0;

template <class Writer>
std::string ClassNameOf(const Writer& writer) {
  const std::string name = TypeNameOf(typeid(writer));
  return name.substr(0, name.find('<'));
}

}  // namespace

LoggerManagerImpl& LoggerManager::Instance() {
  // Never destroyed, since anything may still log while the process exits.
  static LoggerManagerImpl& instance = *[] {
    auto* manager = new LoggerManagerImpl;
    manager->AddWriter(EngineLoggerWriter::Instance());
    return manager;
  }();
  return instance;
}

LoggerManagerImpl::LoggerManagerImpl() : _shouldLogCache(std::make_unique<DecisionCache>()) {
  _shouldLogCache->SetMaxSize(500);
  _shouldLogCache->pruneEvery = 100;
}

LoggerManagerImpl::~LoggerManagerImpl() = default;

const Logger& LoggerManagerImpl::GetLogger(const std::string& category) {
  const std::lock_guard lock(_mutex);
  return _loggers.try_emplace(category, *this, category).first->second;
}

std::unique_lock<std::recursive_mutex> LoggerManagerImpl::BeginChange() {
  std::unique_lock lock(_mutex);
  _shouldLogCache->InvalidateAll();
  return lock;
}

void LoggerManagerImpl::AddWriter(const std::string& id, LogWriterPtr writer) {
  if (GetWriter(id) == writer) return;
  const auto lock = BeginChange();
  _categoryMap.try_emplace(id);
  if (auto* aware = dynamic_cast<ILogWriterLoggerManager*>(writer.get()))
    aware->SetLoggerManager(*this);
  _loggerWriters[id] = std::move(writer);
}

void LoggerManagerImpl::AddWriter(LogWriterPtr writer) {
  AddWriter(writer->Id().value_or(ClassNameOf(*writer)), writer);
}

void LoggerManagerImpl::AddWriter(const std::shared_ptr<ILoggerWriter>& writer, std::string id) {
  AddWriter(id.empty() ? ClassNameOf(*writer) : id, std::make_shared<LoggerWriterWrapper>(writer));
}

void LoggerManagerImpl::AddWriter(const std::shared_ptr<ILoggerWriterAsync>& writer,
                                  std::string id) {
  AddWriter(id.empty() ? ClassNameOf(*writer) : id,
            std::make_shared<LoggerWriterAsyncWrapper>(writer));
}

LogWriterPtr LoggerManagerImpl::GetWriter(const std::string& id) const {
  const std::lock_guard lock(_mutex);
  return _loggerWriters.GetOr(id);
}

void LoggerManagerImpl::RemoveWriter(const std::string& id) {
  const LogWriterPtr removed = GetWriter(id);  // Its destructor may log, so it goes last.
  const auto lock = BeginChange();
  _loggerWriters.erase(id);
}

void LoggerManagerImpl::ClearWriters() {
  const std::vector<LogWriterPtr> removed = Writers();
  const auto lock = BeginChange();
  _loggerWriters.clear();
}

std::vector<LogWriterPtr> LoggerManagerImpl::Writers() const {
  const std::lock_guard lock(_mutex);
  return _loggerWriters.Values();
}

LogLevel LoggerManagerImpl::DefaultLogLevel() const {
  const std::lock_guard lock(_mutex);
  return _defaultLogLevels.at(AllWriters);
}

bool LoggerManagerImpl::CheckWriterId(const std::string& writerId) {
  if (_categoryMap.contains(writerId)) return true;
  GetLogger("LoggerManager").Error("No ILogWriter with id '" + writerId + "' exists!", true);
  return false;
}

void LoggerManagerImpl::SetDefaultLogLevel(LogLevel level, const std::string& writerId) {
  const auto lock = BeginChange();
  if (CheckWriterId(writerId)) _defaultLogLevels[writerId] = level;
}

void LoggerManagerImpl::AddCategory(const std::string& prefix, LogLevel level,
                                    const std::string& writerId) {
  const auto lock = BeginChange();
  if (CheckWriterId(writerId)) _categoryMap[writerId][prefix] = level;
}

void LoggerManagerImpl::RemoveCategory(const std::string& prefix, const std::string& writerId) {
  const auto lock = BeginChange();
  if (_categoryMap.contains(writerId)) _categoryMap[writerId].erase(prefix);
}

void LoggerManagerImpl::ClearCategories() {
  const auto lock = BeginChange();
  for (auto& [id, levels] : _categoryMap) levels.clear();
}

void LoggerManagerImpl::SetExecutor(std::shared_ptr<IExecutor> executor) {
  const std::lock_guard lock(_mutex);
  _shouldLogCache->executor = std::move(executor);
}

void LoggerManagerImpl::SetLogFilter(Filter filter) {
  const std::lock_guard lock(_mutex);
  _logFilter = std::move(filter);
}

std::optional<LogInfo> LoggerManagerImpl::DoLogFilter(const LogInfo& info) const {
  const std::lock_guard lock(_mutex);
  std::optional<LogInfo> filtered = info;
  if (_logFilter) engine::Guarded("LogFilter", [&] { filtered = _logFilter(info); });
  return filtered;
}

std::vector<LogWriterPtr> LoggerManagerImpl::ShouldLog(LogLevel level, const std::string& category,
                                                       std::string_view methodName) {
  const std::lock_guard lock(_mutex);
  const auto cachedDecision = [&] {
    DisableLogging();
    const ScopeExit enable(EnableLogging);
    const std::string key = fmt::format("{}${}${}", category, engine::EnumName(level), methodName);
    if (auto known = _shouldLogCache->TryGetValue(key)) return *known;
    const std::vector<LogWriterPtr> writers = Decide(level, category, methodName);
    _shouldLogCache->Put(key, writers);
    return writers;
  };
  return _protect.Execute(cachedDecision, std::vector<LogWriterPtr>());
}

std::vector<LogWriterPtr> LoggerManagerImpl::Decide(LogLevel level, const std::string& category,
                                                    std::string_view methodName) const {
  if (!_loggers.contains(category)) throw std::out_of_range("No logger is named " + category);
  const bool shared = level >= Threshold(category, methodName, AllWriters);
  std::vector<LogWriterPtr> writers;
  for (const auto& [key, writer] : _loggerWriters) {
    const std::optional<std::string> id = writer->Id();
    if (shared || (id && level != LogLevel::None && level >= Threshold(category, methodName, *id)))
      writers.push_back(writer);
  }
  return writers;
}

LogLevel LoggerManagerImpl::Threshold(const std::string& category, std::string_view methodName,
                                      const std::string& writerId) const {
  if (const auto table = _categoryMap.find(writerId); table != _categoryMap.end()) {
    // The method's own entry first, then ever shorter prefixes of the category.
    std::string key = methodName.empty() ? category : fmt::format("{}.{}", category, methodName);
    for (size_t end = key.size(); end != std::string::npos; end = key.rfind('.')) {
      key.resize(end);
      if (const LogLevel* level = table->second.Find(key)) return *level;
    }
  }
  return _defaultLogLevels.contains(writerId) ? _defaultLogLevels.at(writerId) : LogLevel::None;
}

void LoggerManagerImpl::DisableLogging() { ++disableLevel; }

void LoggerManagerImpl::EnableLogging() {
  int level = disableLevel;
  while (level > 0 && !disableLevel.compare_exchange_weak(level, level - 1)) {
  }
}

bool LoggerManagerImpl::LoggingEnabled(const LogInfo& info) {
  return disableLevel == 0 || !info.category.starts_with("Orvane.CommonSdk.");
}

}  // namespace sdk
