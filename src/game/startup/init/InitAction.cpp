/*
 * Carries a start-up step from WAITING through RUNNING in Begin to COMPLETE in OnComplete, raising
 * an event after each change. Dependencies are kept as names and turned into full names when the
 * steps are validated and sorted.
 */
#include "game/startup/init/InitAction.h"

#include "engine/reflect/Describe.h"
#include "game/common/extensions/ListHelper.h"
#include "game/common/logging/TBLogger.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {

ENGINE_DESCRIBE(InitAction) { type.FullName("Pelvar.Veltrin.Initialization.InitAction"); }

InitAction::InitAction(std::initializer_list<std::string_view> dependencies) {
  for (const std::string_view type : dependencies) AddDependency(type);
}

void InitAction::AddDependency(std::string_view type) {
  if (state == InitActionState::WAITING) ListHelper::AddIfUnique(m_dependencies, std::string(type));
}

std::string InitAction::topologicalIdentifier() const { return GetType().FullName(); }

std::vector<std::string> InitAction::topologicalDependencies() const {
  std::vector<std::string> names;
  for (const std::string& name : m_dependencies) {
    // The full name is what topologicalIdentifier returns, so the two can be compared. An unknown
    // name passes through unchanged, and InitManager can then quote it as missing.
    const Type* type = Type::Find(name);
    names.push_back(type ? type->FullName() : name);
  }
  return names;
}

void InitAction::Begin() {
  if (!CanBegin()) {
    TBLogger::LogFatal(this, "Cannot start Action: invalid state");
    throw std::logic_error("[InitAction] Invalid state");
  }
  // Set before the event, so handlers already see RUNNING and a second Begin throws.
  state = InitActionState::RUNNING;
  OnActionStarted(SharedFrom(this));
}

void InitAction::OnComplete() {
  state = InitActionState::COMPLETE;
  OnActionComplete(SharedFrom(this));
}

Routine InitAction::WaitTillComplete() {
  while (!completed()) co_await NextFrame();
}

Routine InitAction::WaitAtMost(float seconds, std::string what, std::function<bool()> condition) {
  const double deadline = Time::PreciseUnscaledNow() + seconds;
  while (!condition() && Time::PreciseUnscaledNow() < deadline) co_await NextFrame();
  // Tested once more, so a condition that came true in the frame that passed the deadline is not
  // reported.
  if (condition()) co_return;
  const std::string message = fmt::format("[{}] Gave up waiting for {}", GetType().Name(), what);
  Log::Error(message);
  platform::CrashReporter::RecordException(message);
}

}  // namespace quillmoor
