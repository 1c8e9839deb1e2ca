/*
 * Prints messages to stderr, counts the faults among them and passes each message on to registered
 * listeners. The formatted, once-only and exception entry points all end in Write, which does its
 * work under the lock of one process-wide Console. Texts already reported once are remembered
 * there until the shutdown phase clears them.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "engine/loop/FrameLoop.h"

namespace engine {
namespace {

struct Console {
  // Recursive because listeners run with it held, and may log, add or remove listeners on the same
  // thread.
  std::recursive_mutex mutex;
  std::map<int, Log::Listener> listeners;
  std::set<std::string, std::less<>> seen;
  int nextListener = 1;
  int errors = 0;
  bool verbose = false;
  bool notifying = false;

  // Compares whole texts, so a message with a changing number in it counts as new each time.
  bool FirstTime(std::string_view message) {
    std::lock_guard lock(mutex);
    return seen.emplace(message).second;
  }
};

/// Never freed, so that destructors of other statics may still log.
Console& TheConsole() {
  static auto* console = new Console;
  return *console;
}

/// A fault that a game logged once is news again to whatever runs after it. The count stays, for
/// the harness to report.
void ForgetSeenFaults() {
  std::lock_guard lock(TheConsole().mutex);
  TheConsole().seen.clear();
}

const FrameSystem kForgetSeenFaults(Phase::Shutdown, "log", &ForgetSeenFaults);

const char* Prefix(LogType type) {
  // Indexed by the value of LogType, so the order here must follow the enum's.
  constexpr const char* kPrefixes[] = {"error: ", "assert: ", "warning: ", "", "exception: "};
  return kPrefixes[static_cast<int>(type)];
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
  Console& console = TheConsole();
  std::lock_guard lock(console.mutex);
  if (type != LogType::Info && type != LogType::Warning) ++console.errors;
  if (type != LogType::Info || console.verbose) fmt::print(stderr, "{}{}\n", Prefix(type), message);

  // What a listener logs is printed but not fed back to the listeners.
  if (std::exchange(console.notifying, true)) return;
  const std::string text(message);
  // Walks a copy, so a listener may add or remove listeners meanwhile; one removed during the pass
  // is still called in it.
  for (const auto& [id, listener] : std::map(console.listeners)) {
    Guarded("log listener", [&] { listener(type, text); });
  }
  console.notifying = false;
}

void Log::WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args) {
  Write(type, fmt::vformat(format, args));
}

void Log::ErrorOnce(std::string_view message) {
  if (TheConsole().FirstTime(message)) Error(message);
}

void Log::Exception(std::exception_ptr error, std::string_view where) {
  const std::string message = MessageOf(error);
  Write(LogType::Exception, where.empty() ? message : fmt::format("{} (in {})", message, where));
}

int Log::AddListener(Listener listener) {
  Console& console = TheConsole();
  std::lock_guard lock(console.mutex);
  console.listeners.emplace(console.nextListener, std::move(listener));
  // Ids count up from 1 and are not reused after removal.
  return console.nextListener++;
}

void Log::RemoveListener(int id) {
  std::lock_guard lock(TheConsole().mutex);
  TheConsole().listeners.erase(id);
}

void Log::SetVerbose(bool verbose) { TheConsole().verbose = verbose; }

int Log::ErrorCount() {
  std::lock_guard lock(TheConsole().mutex);
  return TheConsole().errors;
}

std::string MessageOf(std::exception_ptr error) {
  try {
    // Rethrowing is the way to reach the exception's type; a null pointer gives an empty message.
    if (error) std::rethrow_exception(error);
    return {};
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
