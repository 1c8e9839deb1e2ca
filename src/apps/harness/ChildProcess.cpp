#include "apps/harness/ChildProcess.h"

#include <execinfo.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/system/Settings.h"
#include "platform/storage/Folders.h"

namespace harness {
namespace {

using engine::Json;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

void WriteText(const char* text) {
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t written = write(STDERR_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= written;
  }
}

/// Says on the error stream which signal ended the game, at which frame and from where, then
/// lets the signal end the process as it would have. Only calls that are safe in a signal handler.
void ReportCrash(int signal) {
  char number[16];
  char* digit = std::end(number);
  *--digit = '\0';
  unsigned frame = static_cast<unsigned>(std::max(engine::Time::FrameCount(), 0));
  do *--digit = static_cast<char>('0' + frame % 10);
  while ((frame /= 10) > 0);
  WriteText("The game crashed (");
  WriteText(sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
  WriteText(") in frame ");
  WriteText(digit);
  WriteText(", called from:\n");
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
  raise(signal);
}

/// A crash is told with its backtrace, since the process that would show it in a debugger is gone
/// by the time anyone looks.
void ReportCrashes() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  return;  // The address checker tells a crash better, with what the address held.
#endif
#endif
  // The first backtrace loads the unwinder, which must not happen inside the handler.
  void* frame = nullptr;
  backtrace(&frame, 1);
  static char alternateStack[64 * 1024];
  const stack_t stack{.ss_sp = alternateStack, .ss_flags = 0, .ss_size = sizeof alternateStack};
  sigaltstack(&stack, nullptr);
  struct sigaction action{};
  action.sa_handler = &ReportCrash;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

/// The processor time that a process spent, in milliseconds.
long MillisecondsOf(const rusage& usage) {
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
}

[[noreturn]] void Serve(const std::function<Json()>& work, std::FILE* answer) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  ReportCrashes();
  Json outcome = Json::Object();
  try {
    outcome.Set("result", work());
  } catch (...) {
    outcome.Set("error", engine::MessageOf(std::current_exception()));
  }
  std::fputs(outcome.Dump().c_str(), answer);
  std::fflush(nullptr);
  // The static objects, the temporary data folder among them, are the parent's to destroy.
  _exit(0);
}

}  // namespace

Json RunInChildProcess(const std::function<Json()>& work) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> answer(std::tmpfile(), std::fclose);
  std::fflush(nullptr);
  const pid_t child = answer ? fork() : -1;
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) Serve(work, answer.get());

  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (WIFSIGNALED(status)) {
    // The child's own time, not this process's: it tells how far the game got.
    throw std::runtime_error(fmt::format("the game crashed: {} after {} ms of processor time",
                                         strsignal(WTERMSIG(status)), MillisecondsOf(usage)));
  }
  std::string text;
  std::rewind(answer.get());
  for (int byte; (byte = std::fgetc(answer.get())) != EOF;) text += static_cast<char>(byte);
  if (text.empty()) throw std::runtime_error("the game's process ended without an answer");
  const Json outcome = Json::Parse(text);
  if (outcome.Contains("error")) throw std::runtime_error(outcome["error"].AsString());
  return outcome["result"];
}

Json RunWithNewSave(const std::function<Json()>& work) {
  const platform::TemporaryFolder folder;
  return RunInChildProcess([&] {
    engine::Settings::Set("data.dir", folder.Path());
    return work();
  });
}

}  // namespace harness
