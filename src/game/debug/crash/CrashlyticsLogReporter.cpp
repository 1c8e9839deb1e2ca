/*
 * Checks arguments before handing them to the platform's crash reporter, so that empty ids,
 * messages and keys and null exceptions go no further.
 */
#include "game/debug/crash/CrashlyticsLogReporter.h"

#include "engine/core/Log.h"
#include "game/Game.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {

using platform::CrashReporter;

void CrashlyticsLogReporter::IdentifyUser(std::string_view userId) {
  if (!userId.empty()) CrashReporter::SetUserId(userId);
}

void CrashlyticsLogReporter::SendBreadCrumb(std::string_view breadCrumbMessage) {
  if (!breadCrumbMessage.empty()) CrashReporter::Log(breadCrumbMessage);
}

void CrashlyticsLogReporter::SetGameState(std::string_view stateKey, std::string_view stateStatus) {
  // Only the key is checked: an empty status is passed on and replaces the earlier value.
  if (!stateKey.empty()) CrashReporter::SetCustomKey(stateKey, stateStatus);
}

void CrashlyticsLogReporter::ReportNonFatalState(std::string_view title, std::string_view message) {
  if (title.empty() || message.empty()) return;
  // Title and message become one text: "Shop" and "No offer" are recorded as "Shop: No offer".
  CrashReporter::RecordException(fmt::format("{}: {}", title, message));
}

void CrashlyticsLogReporter::ReportException(std::exception_ptr exception) {
  if (exception) CrashReporter::RecordException(MessageOf(exception));
}

}  // namespace quillmoor
