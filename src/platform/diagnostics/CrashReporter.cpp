#include "platform/diagnostics/CrashReporter.h"

#include <fmt/format.h>

#include "engine/core/LastingMemory.h"
#include "engine/loop/FrameLoop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace platform {

namespace {

constexpr std::size_t kLinesKept = 64;
constexpr std::int64_t kMaxFileSize = 1 << 20;

CrashReporter::Session& State() {
  static CrashReporter::Session session;
  return session;
}

/// The session is a game's run; whatever runs after it in the same process reports afresh.
const engine::FrameSystem kEndSession(engine::Phase::Shutdown, "crash reports",
                                      &CrashReporter::Reset);

/// A breadcrumb is left at any level and kept for the run, so it is made apart from the level's
/// blocks, where it would hold a page of them after they have gone.
void Remember(std::vector<std::string>& lines, std::string_view line) {
  const engine::LastingMemory lasting;
  if (lines.size() == kLinesKept) lines.erase(lines.begin());
  lines.emplace_back(line);
}

std::string ComposeReport(std::string_view message) {
  std::string report = fmt::format("{} {}\n  user: {}\n", engine::DateTime::UtcNow().ToString("u"),
                                   message, State().userId);
  for (const auto& [key, value] : State().customKeys)
    report += fmt::format("  {}: {}\n", key, value);
  for (const std::string& line : State().breadcrumbs) report += fmt::format("  - {}\n", line);
  return report + "\n";
}

}  // namespace

void CrashReporter::Log(std::string_view line) { Remember(State().breadcrumbs, line); }

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
  const engine::LastingMemory lasting;
  State().customKeys[key] = value;
}

void CrashReporter::SetUserId(std::string_view userId) {
  const engine::LastingMemory lasting;
  State().userId = userId;
}

void CrashReporter::RecordException(std::string_view message) {
  Remember(State().exceptions, message);
  try {
    const std::string path = ReportPath();
    const auto info = files::Info(path);
    if (info && info->size > kMaxFileSize) files::Move(path, path + ".old");
    files::Append(path, ComposeReport(message));
  } catch (const IoError&) {
    // A full disk may be the very thing being reported.
  }
}

const CrashReporter::Session& CrashReporter::Current() { return State(); }

std::string CrashReporter::ReportPath() {
  return files::Join(Folders::Data(), "crash-reports.log");
}

void CrashReporter::Reset() { State() = {}; }

}  // namespace platform
