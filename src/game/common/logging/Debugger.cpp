/*
 * Writes log lines for development with rich-text markup. The methods named after a level forward
 * to Log, which checks the switches and the level, then the sender, and only then has LogMessage
 * build the line. The filters are static and so hold for the whole process; the level alone goes
 * back to Verbose at shutdown.
 */
#include "game/common/logging/Debugger.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Enum.h"
#include "engine/text/Strings.h"
#include "game/Game.h"
#include "platform/device/Device.h"

namespace quillmoor {

namespace {

/// The level that a game's windows set lasts for that game's run.
const FrameSystem kEveryLevelAgain(Phase::Shutdown, "debugger",
                                   [] { Debugger::LogLevel = LogLevel::Verbose; });

}  // namespace

using Level = LogLevel;

// Red text "hi" becomes "<color=red>hi</color>". TextRich::ToString puts the style tags around
// this, so bold gives "<b><color=red>hi</color></b>".
std::string TextRich::SetColor(const std::string& inner) const {
  if (Color == LogColor::None) return inner;
  return fmt::format("<color={}>{}</color>", strings::ToLower(EnumName(Color)), inner);
}

std::string TextRich::SetStyle(const std::string& inner) const {
  if (Style == LogStyle::Bold) return "<b>" + inner + "</b>";
  if (Style == LogStyle::Italics) return "<i>" + inner + "</i>";
  if (Style == LogStyle::BoldAndItalics) return "<b><i>" + inner + "</i></b>";
  return inner;
}

std::string LogMessage::ToString() const {
  return GenerateDebugLevelPrefix(Debugger::LevelVisibility) +
         message.SetColor(GenerateSenderPrefix()) + message.ToString();
}

std::string LogMessage::GenerateDebugLevelPrefix(LogLevelVisibility levelVisibility) const {
  if (levelVisibility == LogLevelVisibility::Disabled) return "";
  std::string name = strings::ToUpper(EnumName(Level));
  // Keeps the first letter only, so "WARNING" is shown as "W".
  if (levelVisibility == LogLevelVisibility::Condensed) name.resize(1);
  // The prefix takes the colour of its level, even when the message has a colour of its own.
  return TextRich{"[" + name + "] - ", Debugger::GetLoggerColor(Level)}.ToString();
}

std::string LogMessage::GenerateSenderPrefix() const {
  return TextRich{"[" + strings::ToUpper(Sender) + "] - ", message.Color, message.Style}.ToString();
}

void Debugger::Log(Level level, const std::string& message, LogColor color, LogStyle style,
                   Caller caller) {
  // Inside this class LogLevel is the static threshold, not the enumeration, which is why the type
  // is spelled Level. The comparison needs the levels declared in rising order of severity.
  if (!MustLog() || level < LogLevel) return;
  // A call from "ui/Shop.cpp" has the sender "Shop"; the type filters compare with this name.
  const std::string sender = std::filesystem::path(caller.file_name()).stem();
  if (!TypeMustBeLogged(sender)) return;
  if (color == LogColor::None && OverrideNonColorizedLogWithLevelColor)
    color = GetLoggerColor(level);
  const std::string line = LogMessage{level, sender, {message, color, style}}.ToString();
  if (level == Level::Error) return Log::Error(line);
  if (level == Level::Warning) return Log::Warning(line);
  // Verbose, Debug and Info lines all end up here, told apart only by their prefix.
  Log::Info(line);
}

void Debugger::LogVerbose(const std::string& message, LogColor color, LogStyle style,
                          Caller caller) {
  // The caller must be passed on. Left to its default, it would be this line, and every sender
  // would read "Debugger".
  Log(Level::Verbose, message, color, style, caller);
}

void Debugger::LogDebug(const std::string& message, LogColor color, LogStyle style, Caller caller) {
  Log(Level::Debug, message, color, style, caller);
}

void Debugger::LogInfo(const std::string& message, LogColor color, LogStyle style, Caller caller) {
  Log(Level::Info, message, color, style, caller);
}

void Debugger::LogWarning(const std::string& message, LogColor color, LogStyle style,
                          Caller caller) {
  Log(Level::Warning, message, color, style, caller);
}

void Debugger::LogError(const std::string& message, LogColor color, LogStyle style, Caller caller) {
  Log(Level::Error, message, color, style, caller);
}

bool Debugger::MustLog() {
  return Enabled && (LogInMasterBuild || platform::Device::DebugToolsEnabled());
}

// A list of allowed types decides alone when it has entries; exclusions count only while it is
// empty. Names must match exactly, letter case included.
bool Debugger::TypeMustBeLogged(const std::string& type) {
  if (!TypesAllowed.empty()) return std::ranges::count(TypesAllowed, type) > 0;
  return std::ranges::count(TypesExcluded, type) == 0;
}

LogColor Debugger::GetLoggerColor(Level level) {
  // Indexed by the level's number, so the order must follow LogLevel: Warning is 3 and gets
  // yellow. A sixth level without a colour here would make at() throw.
  constexpr std::array kColors = {LogColor::White, LogColor::Cyan, LogColor::Lime, LogColor::Yellow,
                                  LogColor::Red};
  return kColors.at(static_cast<std::size_t>(level));
}

void Debugger::SetTypesAllowed(std::vector<std::string> types) {
  TypesAllowed = std::move(types);
  TypesExcluded.clear();
}

void Debugger::SetTypesExcluded(std::vector<std::string> types) {
  TypesExcluded = std::move(types);
  // Allowed types left in place would override the new exclusions. Passing an empty list leaves
  // both lists empty, so every type is logged.
  TypesAllowed.clear();
}

}  // namespace quillmoor
