/*
 * Collects log messages and shows them in a console inside the game. The listener just puts a
 * message into a locked inbox; the frame update empties it, filters and stores the lines, and
 * redraws the text once however many arrived. While the console is hidden, a mark signals that
 * there are more lines than at the last drawing. OnDisable must remove the listener that OnEnable
 * added, or it would go on filling the inbox.
 */
#include "game/debug/console/ApplicationLogReceiver.h"

#include <mutex>

#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTime.h"
#include "engine/ui/graphics/Text.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(ApplicationLogReceiver) {
  ENGINE_FIELDS(_console, _text, _bang, _consoleButton, verbosityMask, _runPreentiveFilter);
  ENGINE_METHODS(ToggleConsoleVisibility, Clear, RenderLogs, OpenUploadScreen);
}

// Indexed by the value of LogType, as is kTypeNames, so both must keep its order.
const std::array<std::string, 5> EmojiLog::logColors = {"#ff0000ff", "#0000ffff", "#ff8e00ff",
                                                        "#00ff00ff", "#ff0000ff"};

namespace {

constexpr std::array<const char*, 5> kTypeNames = {"Error", "Assert", "Warning", "Log",
                                                   "Exception"};

}  // namespace

// Shared between the component and its log listener, so it lives as long as either does.
struct ApplicationLogReceiver::Inbox {
  std::mutex mutex;
  std::vector<EmojiLog> lines;
};

std::string EmojiLog::Render() const {
  const auto type = static_cast<std::size_t>(logType);
  return fmt::format(
      "\n--------------------------------------------------------\n{0} <color={1}>{2}</color>: {3} "
      "\n{4}",
      DateTime::Now().ToString("T", Culture::Current()), logColors.at(type), kTypeNames.at(type),
      logString, stackTrace);
}

void ApplicationLogReceiver::Awake() {
  DebugBehavior::Awake();
  // Without debug tools there is no inbox, and OnEnable then registers no listener.
  if (platform::Device::DebugToolsEnabled()) _inbox = std::make_shared<Inbox>();
}

void ApplicationLogReceiver::OnEnable() {
  if (_listener || !_inbox) return;
  // Captures the inbox and not `this`, so a message logged on another thread does not touch the
  // component.
  _listener = Log::AddListener([inbox = _inbox](LogType type, const std::string& message) {
    const std::scoped_lock lock(inbox->mutex);
    inbox->lines.push_back({.logString = message, .logType = type});
  });
  if (GameManager::IsInstanceValid()) {
    GameManager::Instance()->ShowDebugInfoChanged.Add(
        this, &ApplicationLogReceiver::OnShowDebugInfoChanged);
  }
}

void ApplicationLogReceiver::OnDisable() {
  if (_listener) Log::RemoveListener(_listener);
  _listener = 0;
  if (GameManager::IsInstanceValid()) {
    GameManager::Instance()->ShowDebugInfoChanged.Remove(
        this, &ApplicationLogReceiver::OnShowDebugInfoChanged);
  }
}

void ApplicationLogReceiver::OnLogMessageReceived(std::string logString, std::string stackTrace,
                                                  LogType logType) {
  // A line dropped here is gone for good, even if its type is switched on later. Without this
  // early filter, the line is kept and filtered at each drawing.
  if (_runPreentiveFilter && !MeetsFilter(logType, verbosityMask)) return;
  _logs.push_back(
      {.logString = std::move(logString), .stackTrace = std::move(stackTrace), .logType = logType});
  while (_logs.size() > MAX_LOGS) _logs.pop_front();
  _shouldRenderLogs = true;
}

void ApplicationLogReceiver::Update() {
  std::vector<EmojiLog> arrived;
  if (_inbox) {
    // The lock is held just for the swap. Handling the lines outside it lets code that logs on the
    // way take the same mutex without a deadlock.
    const std::scoped_lock lock(_inbox->mutex);
    arrived.swap(_inbox->lines);
  }
  for (EmojiLog& line : arrived) {
    OnLogMessageReceived(std::move(line.logString), std::move(line.stackTrace), line.logType);
  }
  if (!_shouldRenderLogs) return;
  RenderLogs();
  _shouldRenderLogs = false;
}

std::string ApplicationLogReceiver::GetFilteredLogsString(int& length, int mask) const {
  std::string text;
  length = 0;
  // Walks backwards, so the newest line comes first.
  for (auto line = _logs.rbegin(); line != _logs.rend(); ++line) {
    if (!MeetsFilter(line->logType, mask)) continue;
    text += line->Render();
    ++length;
  }
  return text;
}

void ApplicationLogReceiver::RenderLogs() {
  int count = 0;
  const std::string text = GetFilteredLogsString(count, verbosityMask);
  if (_text) _text->SetText(text);
  // Going from 4 lines to 6 while hidden shows the mark. Clearing sets the count to 0, so the next
  // line shows it again.
  if (_isVisible) {
    ShowBang(false);
  } else if (count > _previousCount) {
    ShowBang(true);
  }
  _previousCount = count;
}

void ApplicationLogReceiver::ToggleVerbosity(LogType logType) {
  // A second call with the same type restores the mask.
  verbosityMask ^= GetLogMask(logType);
  RenderLogs();
}

void ApplicationLogReceiver::Clear() {
  _logs.clear();
  RenderLogs();
}

void ApplicationLogReceiver::ToggleConsoleVisibility() {
  _isVisible = !_isVisible;
  if (_console) _console->SetActive(_isVisible);
  if (_isVisible) ShowBang(false);
}

void ApplicationLogReceiver::ShowBang(bool show) {
  if (_bang) _bang->SetActive(show);
}

void ApplicationLogReceiver::OnShowDebugInfoChanged() {
  if (_consoleButton) _consoleButton->SetActive(false);
}

void ApplicationLogReceiver::OpenUploadScreen() {
  WindowManager::Instance()->NavigateTo("DebugPublishConsoleLogs", nullptr,
                                        NavigationActionPriority::ExecuteWhenReady);
}

}  // namespace quillmoor
