#pragma once

#include <deque>

#include "game/debug/console/DebugBehavior.h"

namespace quillmoor {

/// One captured line of the log.
struct EmojiLog {
  static const std::array<std::string, 5> logColors;

  /// The line as the console shows it, stamped with the time of showing.
  std::string Render() const;

  std::string logString;
  std::string stackTrace;
  LogType logType = LogType::Info;
};

/// The testers' on-screen log: the last hundred lines, of the kinds that its mask lets through,
/// newest first. A mark on its button tells of new lines while it is hidden.
class ApplicationLogReceiver : public DebugBehavior {
  ENGINE_TYPE(ApplicationLogReceiver, DebugBehavior)

 public:
  static constexpr std::size_t MAX_LOGS = 100;

  static int GetLogMask(LogType logType) { return 1 << static_cast<int>(logType); }
  static bool MeetsFilter(LogType logType, int verbosityMask) {
    return (verbosityMask & GetLogMask(logType)) != 0;
  }

  void OnLogMessageReceived(std::string logString, std::string stackTrace, LogType logType);
  void RenderLogs();
  /// The lines of the kinds in the mask, newest first.
  std::string GetFilteredLogsString(int& length, int mask) const;
  std::string GetFilteredLogsString(int mask) const {
    int length = 0;
    return GetFilteredLogsString(length, mask);
  }
  void ToggleVerbosity(LogType logType);
  void TogglePreentiveFilter(bool useFilter) { _runPreentiveFilter = useFilter; }
  void Clear();
  void ToggleConsoleVisibility();
  void ShowBang(bool show);
  void OnShowDebugInfoChanged();
  /// The window that attaches these lines to a ticket.
  void OpenUploadScreen();

  int verbosityMask = 0;
  const std::deque<EmojiLog>& Logs() const { return _logs; }
  bool IsConsoleVisible() const { return _isVisible; }

  Ref<SceneObject> _console;
  Ref<Text> _text;
  Ref<SceneObject> _bang;
  Ref<SceneObject> _consoleButton;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// The log may be written from any thread; lines wait here for the next frame.
  struct Inbox;

  std::deque<EmojiLog> _logs;
  bool _runPreentiveFilter = false;
  bool _shouldRenderLogs = false;
  bool _isVisible = false;
  int _previousCount = 0;
  int _listener = 0;
  std::shared_ptr<Inbox> _inbox;
};

}  // namespace quillmoor
