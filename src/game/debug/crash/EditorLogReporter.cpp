/*
 * Turns reports into lines of the engine's log, except for state values, which are only kept in a
 * map. While it is disabled, the methods here do nothing.
 */
#include "game/debug/crash/EditorLogReporter.h"

#include "engine/core/Log.h"

namespace quillmoor {

void EditorLogReporter::SendBreadCrumb(std::string_view breadCrumbMessage) {
  if (!_isEnabled || breadCrumbMessage.empty()) return;
  Log::Info("<color=#ff00ffff>[EDITOR BREADCRUMB]</color> {}", breadCrumbMessage);
}

void EditorLogReporter::SetGameState(std::string_view stateKey, std::string_view stateStatus) {
  // A repeated key overwrites its value, so the map holds the latest state, not a history.
  if (_isEnabled && !stateKey.empty()) _gameStateTracker[stateKey] = stateStatus;
}

void EditorLogReporter::ReportNonFatalState(std::string_view title, std::string_view message) {
  if (_isEnabled && !title.empty() && !message.empty()) Log::Error("{}: {}", title, message);
}

void EditorLogReporter::ReportException(std::exception_ptr exception) {
  if (_isEnabled && exception) Log::Exception(exception);
}

}  // namespace quillmoor
