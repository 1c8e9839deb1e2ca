/*
 * Passes window and level events on to crash reporting by two routes. Breadcrumbs go straight to
 * the platform's reporter, while state values go through the ILogReporter service and are dropped
 * if none is registered. InitComponent subscribes to both events and sets the Marro identifier
 * once, so a reporter registered later does not receive that value.
 */
#include "game/debug/crash/CrashlyticsController.h"

#include "engine/reflect/Describe.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/diagnostics/CrashReporter.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

namespace {

void SetGameState(std::string_view key, std::string_view status) {
  if (const auto reporter = Service::Get<ILogReporter>()) reporter->SetGameState(key, status);
}

}  // namespace

ENGINE_DESCRIBE(CrashlyticsController) {}

void CrashlyticsController::InitComponent() {
  // Without a window manager at this moment, window events stay unobserved; level events do not
  // depend on it.
  if (WindowManager::IsInstanceValid())
    WindowManager::Instance()->OnWindowPreShow.Add(this, &CrashlyticsController::OnWindowPreShow);
  Match3Logic::OnLevelLoaded.Add(this, &CrashlyticsController::HandleOnLevelLoaded);
  SetGameState(LogReporterKeys::GAME_KEY_REPORT_MARRO,
               sdk::marro::MarroService::Service()->GetIdentifier().value_or(""));
}

void CrashlyticsController::SendBreadCrum(std::string_view text) {
  platform::CrashReporter::Log(text);
}

void CrashlyticsController::OnWindowPreShow(Ref<Window> window, bool) {
  if (window) SendBreadCrum("WindowManager " + window->windowId);
  // A null window leaves no breadcrumb but overwrites the previous window's id with an empty
  // value.
  SetGameState(LogReporterKeys::GAME_STATE_ACTIVE_WINDOW, window ? window->windowId : "");
}

void CrashlyticsController::HandleOnLevelLoaded() {
  SendBreadCrum("Level loaded");
  SetGameState(LogReporterKeys::GAME_STATE_IN_PROGRESS_LEVEL,
               std::to_string(BlackBoard::Instance()->levelNumber));
}

}  // namespace quillmoor
