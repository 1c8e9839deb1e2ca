/*
 * Filters log messages by the type of their source and by priority bits, and passes the formatted
 * lines to the subscribers of LogMessageEvent. The static calls go through Instance, which creates
 * the one logger on first use and configures it from the "Logger" section. Configure reads the
 * fields first and then turns the entries of m_typesToLog into the maps that ShouldLogMessage
 * consults. At shutdown the logger is dropped.
 */
#include "game/common/logging/TBLogger.h"

#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/common/logging/Configurator.h"

namespace quillmoor {

namespace {

Shared<TBLogger> m_instance;

// Takes a number or a list of names: "WARNING, FATAL" gives both bits combined. One unknown name
// rejects the whole text.
std::optional<int> ParsePriorities(std::string_view text) {
  if (const auto number = strings::TryParseInt(text)) return number;
  int priorities = TBLogger::NONE;
  for (const std::string& name : strings::Split(text, ',')) {
    const auto flag = ParseEnum<TBLogger::PriorityFlags>(strings::Trim(name));
    if (!flag) return std::nullopt;
    priorities |= *flag;
  }
  return priorities;
}

std::string PriorityNames(int priorities) {
  // Zero has no bits to list, and a negative number such as -1 has every bit set and would list
  // every flag, so both are named as a single value.
  if (priorities <= 0) return EnumName(static_cast<TBLogger::PriorityFlags>(priorities));
  std::vector<std::string> names;
  for (const auto flag : EnumValues<TBLogger::PriorityFlags>()) {
    if (flag > 0 && (priorities & flag)) names.push_back(EnumName(flag));
  }
  return strings::Join(names, ", ");
}

void WriteToEngineConsole(int priorities, const std::string& line) {
  // The gravest bit decides: a message with both FATAL and WARNING is written once, as an error.
  if (priorities & TBLogger::FATAL) return Log::Error(line);
  if (priorities & TBLogger::WARNING) return Log::Warning(line);
  Log::Info(line);
}

}  // namespace

LogSource::LogSource(const Object* object) {
  // The name stays unset, which is how the filter recognises a null source.
  if (!object) return;
  name = object->GetType().FullName();
  const auto* node = dynamic_cast<const SceneNode*>(object);
  // A scene node is shown by its own name, while filtering still goes by its type.
  text = node ? node->Name() : *name;
}

LogSource::LogSource(const Type& type) : name(type.FullName()), text(*name) {}

ENGINE_DESCRIBE(TBLogger) {
  type.FullName("Pelvar.Veltrin.Utilities.TBLogger");
  // Only the fields listed here can be set by a key of the configuration. The priorities for all
  // types and for null sources are missing, as they come from the entries of m_typesToLog.
  ENGINE_FIELDS(m_suppressLogging, m_logAllTypes, m_excludeAllTypes, m_excludeNullObjects,
                m_typesToLog, m_writeToDeviceConsole, m_writeToEngineConsole, m_showTimeStamp,
                m_showPriorityNames, m_showObjectName, m_showObjectAsString, m_timeStampFormat);
}

namespace {

/// The logger is configured for a game's run; the next game in the same process reads its
/// configuration anew.
const FrameSystem kForgetTheLogger(Phase::Shutdown, "logger",
                                   [] { TBLogger::SetInstance(nullptr); });

}  // namespace

TBLogger& TBLogger::Instance() {
  if (m_instance) return *m_instance;
  // It exists before it is configured, since the configurator logs through it.
  m_instance = MakeShared<TBLogger>();
  Configurator configurator;
  configurator.Init();
  // A missing section counts as enabled, and Configure then gets null. When the logger is
  // disabled, Configure does not run, so it adds no console subscriber.
  if (configurator.IsSystemEnabled("Logger")) {
    Guarded("the logger's configuration",
            [&] { m_instance->Configure(configurator.GetDictionaryForSystem("Logger")); });
  }
  return *m_instance;
}

// After a null, the next call to Instance creates a logger and reads the configuration again.
void TBLogger::SetInstance(Shared<TBLogger> logger) { m_instance = std::move(logger); }

void TBLogger::Log(const LogSource& objectToLog, int priorities, std::string_view message) {
  Instance().LogMessage(objectToLog, priorities, message);
}

// Without DO_DEBUG the body is empty, but callers still evaluate the arguments they pass.
void TBLogger::LogDebug([[maybe_unused]] const LogSource& source,
                        [[maybe_unused]] std::string_view message) {
#ifdef DO_DEBUG
  Log(source, DEBUG, message);
#endif
}

void TBLogger::LogTrace([[maybe_unused]] const LogSource& source,
                        [[maybe_unused]] std::string_view message) {
#ifdef DO_TRACE
  Log(source, TRACE, message);
#endif
}

void TBLogger::LoggerDelegate(const LogSource& sourceObject, std::string_view message,
                              LogType logType) {
  // Info messages are dropped. Warnings keep their level, and every other type is logged as FATAL.
  if (logType != LogType::Info)
    Log(sourceObject, logType == LogType::Warning ? WARNING : FATAL, message);
}

// Suppression is counted, so two pushes need two pops before logging resumes. The count stops at
// the largest int instead of overflowing.
void TBLogger::PushLoggingSupression() {
  int& count = Instance().m_suppressLogging;
  if (count < std::numeric_limits<int>::max()) ++count;
}

void TBLogger::PopLoggingSupression() {
  int& count = Instance().m_suppressLogging;
  // A count of 2 becomes 1, and 0 stays 0, so a pop without a push does no harm to later pushes.
  count = std::max(count, 1) - 1;
}

void TBLogger::Configure(const Json& dictionary) {
  AutoConfigureObject(*this, dictionary);
  // Must follow the call above, which fills m_typesToLog.
  for (const Json& entry : m_typesToLog.Items()) {
    if (!strings::IsBlank(entry.StringOr())) AddFilterEntry(entry.AsString());
  }
  if (m_writeToEngineConsole) LogMessageEvent.Add(&WriteToEngineConsole);
}

// An entry is a name with optional priorities: "Foo" logs Foo at ALL, "Foo:WARNING" only at that
// priority, and "!Foo:WARNING" blocks that priority. A later entry for the same type and direction
// replaces the earlier one, and a name that is neither a keyword nor a known type is ignored.
void TBLogger::AddFilterEntry(const std::string& entry) {
  const std::vector<std::string> parts = strings::Split(entry, ':');
  std::string name = strings::Trim(parts[0]);
  const std::optional<int> parsed = parts.size() > 1 ? ParsePriorities(parts[1]) : ALL;
  if (!parsed)
    engine::Log::Warning("Unknown priority parsing {} for type {} defaulting to ALL", parts[1],
                         name);
  const int priorities = parsed.value_or(ALL);
  const bool isExclusion = name.starts_with('!');
  if (isExclusion) name.erase(0, 1);

  // The keywords are compared before types are looked up, in any letter case.
  if (strings::EqualsIgnoreCase(name, "ALL")) {
    m_logAllTypes = true;
    m_logAllTypesPriorites = priorities;
  } else if (strings::EqualsIgnoreCase(name, "NONE")) {
    m_excludeAllTypes = true;
  } else if (strings::EqualsIgnoreCase(name, "NULL")) {
    m_nullPriorityFlags = priorities;
    // This overwrites the value that the configuration gave the field directly.
    m_excludeNullObjects = isExclusion;
  } else if (const Type* type = Type::Find(name)) {
    (isExclusion ? m_typesNotToLogMap : m_typesToLogMap)[type->FullName()] = priorities;
  }
}

bool TBLogger::ShouldLogMessage(const LogSource& source, int priorities) const {
  if ((!m_writeToDeviceConsole && !m_writeToEngineConsole) || m_excludeAllTypes) return false;
  // For a null source, m_logAllTypes lets every priority through; the priorities of the "ALL"
  // entry are not consulted.
  if (!source.name)
    return m_logAllTypes || (!m_excludeNullObjects && (priorities & m_nullPriorityFlags) > 0);
  // While all types are logged, the entries for single types no longer matter, but exclusions
  // still do.
  const int allowed = m_logAllTypes ? m_logAllTypesPriorites : m_typesToLogMap.GetOr(*source.name);
  const int denied = m_typesNotToLogMap.GetOr(*source.name);
  // One denied bit is enough to block. With 7 allowed and 4 denied, a message of priority 2
  // passes, while 4 and 6 do not.
  return (priorities & denied) <= 0 && (priorities & allowed) > 0;
}

void TBLogger::LogMessage(const LogSource& objectToLog, int priorities, std::string_view message) {
  if (m_suppressLogging != 0 || !ShouldLogMessage(objectToLog, priorities)) return;
  std::string prefix;
  if (m_showTimeStamp) prefix += "[" + Format(m_timeStampFormat, DateTime::Now()) + "]";
  if (m_showPriorityNames) prefix += "[" + PriorityNames(priorities) + "]";
  if (m_showObjectName && objectToLog.name) prefix += "[" + *objectToLog.name + "]";
  // With priority and object names shown, a line reads "[WARNING][Foo] message text". Without the
  // object's text it ends in a space.
  LogMessageEvent(priorities, fmt::format("{} {} {}", prefix, message,
                                          m_showObjectAsString ? objectToLog.text : ""));
}

}  // namespace quillmoor
