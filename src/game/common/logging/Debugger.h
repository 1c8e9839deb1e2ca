#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace quillmoor {

enum class LogLevel { Verbose, Debug, Info, Warning, Error };
enum class LogStyle { Normal, Bold, Italics, BoldAndItalics };
enum class LogLevelVisibility { Full, Condensed, Disabled };
// clang-format off
enum class LogColor {
  None, Black, Blue, Brown, Cyan, Darkblue, Green, Grey, Lightblue, Lime, Magenta, Maroon, Navy,
  Olive, Orange, Purple, Red, Silver, Teal, White, Yellow,
};
// clang-format on

/// A text with colour and style markup.
struct TextRich {
  std::string ToString() const { return SetStyle(SetColor(text)); }
  std::string SetColor(const std::string& inner) const;
  std::string SetStyle(const std::string& inner) const;

  std::string text;
  LogColor Color = LogColor::None;
  LogStyle Style = LogStyle::Normal;
};

/// One line of the `Debugger`: its level, its sender and its message.
struct LogMessage {
  std::string ToString() const;
  std::string GenerateDebugLevelPrefix(LogLevelVisibility levelVisibility) const;
  std::string GenerateSenderPrefix() const;

  LogLevel Level = LogLevel::Info;
  std::string Sender;
  TextRich message;
};

/// Coloured log lines for development, written only while the debug tools are on. The sender of a
/// line is the class that the calling file is named after.
class Debugger {
 public:
  using Caller = std::source_location;

  static void Log(quillmoor::LogLevel level, const std::string& message, LogColor color = {},
                  LogStyle style = {}, Caller caller = Caller::current());
  static void LogVerbose(const std::string& message, LogColor color = {}, LogStyle style = {},
                         Caller caller = Caller::current());
  static void LogDebug(const std::string& message, LogColor color = {}, LogStyle style = {},
                       Caller caller = Caller::current());
  static void LogInfo(const std::string& message, LogColor color = {}, LogStyle style = {},
                      Caller caller = Caller::current());
  static void LogWarning(const std::string& message, LogColor color = {}, LogStyle style = {},
                         Caller caller = Caller::current());
  static void LogError(const std::string& message, LogColor color = {}, LogStyle style = {},
                       Caller caller = Caller::current());

  static bool MustLog();
  static bool TypeMustBeLogged(const std::string& type);
  static LogColor GetLoggerColor(quillmoor::LogLevel level);

  /// Setting one list empties the other.
  static void SetTypesAllowed(std::vector<std::string> types);
  static void SetTypesExcluded(std::vector<std::string> types);

  static constexpr bool LogInMasterBuild = false;
  static constexpr LogLevelVisibility LevelVisibility = LogLevelVisibility::Full;
  static constexpr bool OverrideNonColorizedLogWithLevelColor = true;
  static inline bool Enabled = true;
  static inline quillmoor::LogLevel LogLevel =
      quillmoor::LogLevel::Verbose;  ///< The lowest written.

 private:
  static inline std::vector<std::string> TypesAllowed;
  static inline std::vector<std::string> TypesExcluded;
};

}  // namespace quillmoor
