#pragma once

#include <array>

#include "game/Game.h"

namespace quillmoor {

/// A console over the game of every line of the log, with filters by kind and a search; F1 shows
/// or hides it and F2 folds it to its header. Without the debug tools it removes itself.
class DebugScreen : public Component {
  ENGINE_TYPE(DebugScreen, Component)

 public:
  static constexpr int kLogTypeCount = 5;
  static constexpr float minimizedHeight = 27;

  /// One line of the log.
  struct LogInfo {
    std::string condition;
    std::string stackTrace;
    LogType type = LogType::Info;
    bool isExpanded = false;
    bool isVisible = true;

    bool CanDrawLogInfo(std::string_view searchText) const;
    void DrawLogInfo() const;
    std::string LogTypeLabel() const;
    std::string DetailedLog() const;
    const std::string& ShortLog() const { return condition; }
    /// The colour of a kind's text: red for errors and exceptions, yellow for warnings.
    static std::optional<Color> FontColorOf(LogType type);
  };

  void LogCallback(std::string condition, std::string stackTrace, LogType logType);
  void UpdateFilteredLogs();
  /// Shows or hides the lines of these kinds; the number of lines that matched.
  int SetLogsShowState(bool showState, std::initializer_list<LogType> logTypes);
  const std::string& GetLogLabel(LogType logType) const;

  const std::vector<LogInfo>& Logs() const { return logsList; }
  int CountOf(LogType group) const { return logTypesCount.at(static_cast<int>(group)); }
  bool IsVisible() const { return isVisible; }
  bool IsMinimized() const { return isMinimized; }
  /// Screen pixels at the top that the console's header covers; 0 while it is hidden or gone.
  static float CoveredTop();
  void SetSearch(std::string text) { tempSearchText = searchText = std::move(text); }

  bool showInfoLogs = true;
  bool showWarningLogs = true;
  bool showExceptionLogs = true;
  bool showErrorLogs = true;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGUI();
  void DrawHeader();
  void DrawFilter(LogType group, bool& flag);
  void DrawContents();
  void DrawFooter();
  void Subscribe();
  void Unsubscribe();

  std::vector<LogInfo> logsList;
  bool isVisible = true;
  bool isMinimized = true;
  std::string searchText;
  std::string tempSearchText;
  std::array<int, kLogTypeCount> logTypesCount{};
  std::array<std::string, kLogTypeCount> logTypeLabels;
  Vec2 scrollPos{};
  Vec2 windowSize{};
  Rect _windowRect{};
  int _listener = 0;
  int _pass = 0;
  /// Lines that arrived while the console could not take them: from another thread, or while it
  /// was drawing.
  struct Inbox;
  std::shared_ptr<Inbox> _inbox;
};

/// Keeps the top edge of its stretched rectangle below the console's header, so that what it
/// holds is not drawn under it.
class BelowTheConsole : public Component {
  ENGINE_TYPE(BelowTheConsole, Component)

 protected:
  void LateUpdate() override;
};

/// A small window with the frame rate, green from 30 frames a second, red below and yellow at 10
/// and under. It can be dragged. Without the debug tools it removes itself.
class FPSCounter : public Component {
  ENGINE_TYPE(FPSCounter, Component)

 public:
  const std::string& Figure() const { return sFPS; }
  Color FigureColor() const { return color; }
  /// The window's place on the screen, in pixels from the upper left.
  const Rect& Place() const { return startRect; }
  /// The colour of a rate.
  static Color ColorOf(float rate);

  bool dontDestroy = false;
  /// Where the window starts: at the foot of the screen just right of its middle, clear of the
  /// testers' panel on the left half, of the log window on the right, of the
  /// buttons that screens keep at their lower corners and of their play buttons above.
  float percentX = 0.51f;
  float percentY = 0.93f;
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.3f;
  int nbDecimal = 1;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine FPS();
  void OnGUI();

  float accum = 0;
  int frames = 0;
  Color color = Color::White();
  std::string sFPS;
  Rect startRect{10, 10, 100, 50};
  int _pass = 0;
};

}  // namespace quillmoor
