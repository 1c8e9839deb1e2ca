/*
 * Draws the log console and the frame-rate window as immediate-mode passes, and keeps other
 * interface elements clear of the console's header. Log lines go from the listener into a locked
 * inbox; OnGUI drains it on each pass into logsList, where the filters set each line's visibility
 * and the search decides at drawing time. Enabling a component adds its pass and disabling removes
 * it. The pointer to the console being drawn lets CoveredTop answer without an instance. The frame
 * counter sums rates in Update, and its routine turns them into a figure at intervals.
 */
#include "game/debug/console/DebugScreen.h"

#include <algorithm>
#include <mutex>

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/immediate/ImmediateUi.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(DebugScreen) {}
ENGINE_DESCRIBE(BelowTheConsole) {}
ENGINE_DESCRIBE(FPSCounter) {
  ENGINE_FIELDS(dontDestroy, percentX, percentY, updateColor, allowDrag, frequency, nbDecimal);
}

namespace {

using Ui = ImmediateUi;

Ref<DebugScreen> drawing;  ///< The console whose pass is on.

constexpr float kHeaderMargin = 16;  ///< Around the header's row, in pixels.
constexpr Color kWarningYellow{1, 235.f / 255, 4.f / 255, 1};
// Indexed by the numeric value of LogType, so the order must follow that enum. LogTypeLabel reads
// it with at(), which throws for a value outside the five.
constexpr std::array<const char*, DebugScreen::kLogTypeCount> kTypeNames = {
    "Error", "Assert", "Warning", "Log", "Exception"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // bytes outside ASCII can be.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::string Coloured(const std::string& text, std::optional<Color> color) {
  return color ? fmt::format("<color=#{}>{}</color>", color->ToHex(), text) : text;
}

}  // namespace

struct DebugScreen::Inbox {
  std::mutex mutex;
  std::vector<LogInfo> lines;
};

// The kind filter wins over the search, and a blank search matches every line that passes it. Both
// sides are lowered, so "ERR" finds "error".
bool DebugScreen::LogInfo::CanDrawLogInfo(std::string_view search) const {
  if (!isVisible) return false;
  const std::string trimmed = Trimmed(search);
  if (trimmed.empty()) return true;
  return Lower(DetailedLog()).find(Lower(search)) != std::string::npos;
}

std::optional<Color> DebugScreen::LogInfo::FontColorOf(LogType type) {
  if (type == LogType::Error || type == LogType::Exception) return Color{1, 0, 0, 1};
  if (type == LogType::Warning) return kWarningYellow;
  return std::nullopt;
}

std::string DebugScreen::LogInfo::LogTypeLabel() const {
  return fmt::format("[{}]:", kTypeNames.at(static_cast<int>(type)));
}

std::string DebugScreen::LogInfo::DetailedLog() const {
  return fmt::format("{}\n<b>{}</b>", condition, stackTrace);
}

void DebugScreen::LogInfo::DrawLogInfo() const {
  const std::optional<Color> color = FontColorOf(type);
  Ui::BoxedLabel(Coloured(fmt::format("<b>{}</b>", LogTypeLabel()), color));
  Ui::BoxedLabel(Coloured(isExpanded ? DetailedLog() : ShortLog(), color), 0, true);
}

void DebugScreen::Awake() {
  // Each kind's filter group has a name of its own: the information group takes assertions too.
  logTypeLabels = {"Error", "", "Warning", "Log", "Exception"};
  if (!platform::Device::DebugToolsEnabled()) {
    sceneObject->SetActive(false);
    Destroy(sceneObject);
    return;
  }
  // Made only when the tools are on. Subscribe does nothing without it, so a console on its way
  // out adds no listener.
  _inbox = std::make_shared<Inbox>();
}

void DebugScreen::Start() { UpdateFilteredLogs(); }

void DebugScreen::OnEnable() {
  Subscribe();
  drawing = this;
  _pass = Ui::AddPass([self = Ref<DebugScreen>(this)] {
    if (self) self->OnGUI();
  });
}

void DebugScreen::OnDisable() {
  Unsubscribe();
  // Another console may have been enabled since and taken the pointer; only the current holder may
  // clear it.
  if (drawing == Ref<DebugScreen>(this)) drawing = nullptr;
  Ui::RemovePass(_pass);
  _pass = 0;
}

void DebugScreen::OnDestroy() { Unsubscribe(); }

// Counts the header alone, also when the window is unfolded: 27 + 16 = 43 pixels.
float DebugScreen::CoveredTop() {
  return drawing && drawing->isVisible ? minimizedHeight + kHeaderMargin : 0;
}

void BelowTheConsole::LateUpdate() {
  const auto rect = GetComponent<RectTransform>();
  const Ref<Canvas> canvas = Canvas::RootOf(*sceneObject);
  if (!rect || !canvas) return;
  // Screen pixels become canvas units: 43 pixels at a scale of 2 give 21.5. The lower bound
  // prevents a division by zero, and the comparison below avoids setting an unchanged offset.
  const float covered = DebugScreen::CoveredTop() / std::max(canvas->ScaleFactor(), 1e-3f);
  if (rect->OffsetMax().y != -covered) rect->SetOffsetMax({rect->OffsetMax().x, -covered});
}

void DebugScreen::Subscribe() {
  // A second call while subscribed adds nothing, so lines are not doubled. The listener shares
  // ownership of the inbox and does not touch the console itself.
  if (_listener || !_inbox) return;
  // The log may be written from any thread; its lines wait here until the next pass.
  _listener = Log::AddListener([inbox = _inbox](LogType type, const std::string& message) {
    const std::scoped_lock lock(inbox->mutex);
    inbox->lines.push_back({.condition = message, .type = type});
  });
}

void DebugScreen::Unsubscribe() {
  // Zero stands for no listener, which lets both OnDisable and OnDestroy call this.
  if (_listener) Log::RemoveListener(_listener);
  _listener = 0;
}

void DebugScreen::LogCallback(std::string condition, std::string stackTrace, LogType logType) {
  logsList.push_back(
      {.condition = std::move(condition), .stackTrace = std::move(stackTrace), .type = logType});
  UpdateFilteredLogs();
}

// Goes through the whole list again for each group, so new lines take on the current filters.
// Assertions are counted with information: three Info and two Assert lines put 5 in the Info slot,
// and the Assert slot stays 0.
void DebugScreen::UpdateFilteredLogs() {
  const auto group = [](LogType type) { return static_cast<int>(type); };
  logTypesCount[group(LogType::Info)] =
      SetLogsShowState(showInfoLogs, {LogType::Info, LogType::Assert});
  logTypesCount[group(LogType::Warning)] = SetLogsShowState(showWarningLogs, {LogType::Warning});
  logTypesCount[group(LogType::Exception)] =
      SetLogsShowState(showExceptionLogs, {LogType::Exception});
  logTypesCount[group(LogType::Error)] = SetLogsShowState(showErrorLogs, {LogType::Error});
}

// Hidden lines count too, so a group's number in the header does not drop when its filter is
// turned off.
int DebugScreen::SetLogsShowState(bool showState, std::initializer_list<LogType> logTypes) {
  int matched = 0;
  for (LogInfo& log : logsList) {
    if (std::ranges::find(logTypes, log.type) == logTypes.end()) continue;
    log.isVisible = showState;
    ++matched;
  }
  return matched;
}

const std::string& DebugScreen::GetLogLabel(LogType logType) const {
  return logTypeLabels.at(static_cast<int>(logType));
}

void DebugScreen::OnGUI() {
  std::vector<LogInfo> arrived;
  if (_inbox) {
    // The swap keeps the lock short and lets LogCallback run outside it. The listener takes the
    // same non-recursive mutex, so writing to the log while holding it would deadlock. Draining
    // comes before the visibility check, so a hidden console still collects lines.
    const std::scoped_lock lock(_inbox->mutex);
    arrived.swap(_inbox->lines);
  }
  for (LogInfo& line : arrived) LogCallback(std::move(line.condition), {}, line.type);

  if (Ui::WasKeyPressed(Key::F1)) {
    isVisible = !isVisible;
    return;
  }
  if (Ui::WasKeyPressed(Key::F2)) {
    isMinimized = !isMinimized;
    return;
  }
  if (!isVisible) return;
  const Vec2 screen = Ui::ScreenSize();
  windowSize = {screen.x, isMinimized ? minimizedHeight : screen.y * 0.75f};
  // On a screen 1080 pixels high the unfolded window is 810 + 72 = 882 high. Folded it is 27 + 16
  // = 43, which must agree with CoveredTop.
  _windowRect = {0, 0, windowSize.x, windowSize.y + (isMinimized ? kHeaderMargin : 72)};
  Ui::WindowStyle style{.titleBar = false, .draggable = false, .scrollable = false};
  if (Ui::BeginWindow("Console", _windowRect, style)) {
    DrawHeader();
    if (!isMinimized) {
      DrawContents();
      DrawFooter();
    }
  }
  Ui::EndWindow();
}

void DebugScreen::DrawFilter(LogType group, bool& flag) {
  Ui::Label(fmt::format("<b>[{}]</b>", CountOf(group)));
  // The flag is changed through the reference, so the lines are filtered again only when the
  // toggle reports a change.
  if (Ui::Toggle(fmt::format("<b>{}</b>", GetLogLabel(group)), flag)) UpdateFilteredLogs();
  Ui::Space(10);
}

void DebugScreen::DrawHeader() {
  Ui::BeginRow();
  if (Ui::Button("<b>Off</b>")) isVisible = false;
  Ui::Toggle("Max//Min", isMinimized);
  Ui::Space(15);
  if (Ui::Button("<b>[ + ]</b>")) {
    for (LogInfo& log : logsList) log.isExpanded = true;
  }
  if (Ui::Button("<b>[ - ]</b>")) {
    for (LogInfo& log : logsList) log.isExpanded = false;
  }
  Ui::Space(10);
  DrawFilter(LogType::Info, showInfoLogs);
  DrawFilter(LogType::Warning, showWarningLogs);
  DrawFilter(LogType::Exception, showExceptionLogs);
  DrawFilter(LogType::Error, showErrorLogs);
  Ui::Space(10);
  if (Ui::Button("<b>Clear</b>")) {
    logsList.clear();
    // Brings the counts back to zero along with the emptied list.
    UpdateFilteredLogs();
  }
  Ui::Space(10);
  if (Ui::Button("<b>Restart</b>")) {
    // Must come first: while _listener is set, Subscribe returns at once.
    Unsubscribe();
    Subscribe();
  }
  Ui::EndRow();
}

void DebugScreen::DrawContents() {
  Ui::BeginScroll("Lines", {0, windowSize.y - 40}, scrollPos);
  for (LogInfo& log : logsList) {
    if (!log.CanDrawLogInfo(searchText)) continue;
    Ui::BeginRow();
    if (Ui::Button(log.isExpanded ? "[ - ]" : "[ + ]")) log.isExpanded = !log.isExpanded;
    log.DrawLogInfo();
    Ui::EndRow();
  }
  Ui::EndScroll(scrollPos);
}

void DebugScreen::DrawFooter() {
  Ui::BeginRow();
  Ui::BoxedLabel("Search:");
  Ui::TextField("searchField", tempSearchText, 400);
  Ui::EndRow();
  // Typing changes only tempSearchText; the list keeps its old search until Enter is pressed with
  // this field in focus.
  if (Ui::FocusedField() == "searchField" && Input::WasKeyPressed(Key::Enter)) {
    searchText = tempSearchText;
  }
}

Color FPSCounter::ColorOf(float rate) {
  if (rate >= 30) return {0, 1, 0, 1};
  if (rate > 10) return {1, 0, 0, 1};
  return kWarningYellow;
}

void FPSCounter::Awake() {
  if (!platform::Device::DebugToolsEnabled()) {
    SetEnabled(false);
    Destroy(Ref<Component>(this));
  }
}

void FPSCounter::Start() {
  const Vec2 screen = Ui::ScreenSize();
  startRect = {screen.x * percentX, screen.y * percentY, startRect.width, startRect.height};
  StartRoutine(FPS());
}

void FPSCounter::Update() {
  // Adds this frame's own rate, so the figure is a mean of rates: at scale 1, frames of 0.02 and
  // 0.05 seconds give 50 and 20, shown as 35. The test prevents a division by zero.
  if (Time::DeltaTime() > 0) accum += Time::Scale() / Time::DeltaTime();
  ++frames;
}

void FPSCounter::OnEnable() {
  _pass = Ui::AddPass([self = Ref<FPSCounter>(this)] {
    if (self) self->OnGUI();
  });
}

void FPSCounter::OnDisable() {
  Ui::RemovePass(_pass);
  _pass = 0;
}

Routine FPSCounter::FPS() {
  while (true) {
    co_await Seconds(frequency);
    const float rate = frames > 0 ? accum / static_cast<float>(frames) : 0;
    // The inner braces take the precision from nbDecimal, so 35 with one decimal reads "35.0".
    // Clamping keeps out negative precisions, which the formatter rejects.
    sFPS = fmt::format("{:.{}f}", rate, std::clamp(nbDecimal, 0, 10));
    color = ColorOf(rate);
    // Both are reset together so that the next figure covers only its own interval.
    accum = 0;
    frames = 0;
  }
}

void FPSCounter::OnGUI() {
  if (!platform::Device::DebugToolsEnabled()) return;
  const Color background = updateColor ? color : Color::White();
  Ui::WindowStyle style{.titleBar = false,
                        .draggable = allowDrag,
                        .scrollable = false,
                        .background = background.WithAlpha(0.85f)};
  if (Ui::BeginWindow("FPS", startRect, style)) {
    Ui::Label(fmt::format("<color=#FFFFFFFF><b>{} FPS</b></color>", sFPS));
  }
  Ui::EndWindow();
}

}  // namespace quillmoor
