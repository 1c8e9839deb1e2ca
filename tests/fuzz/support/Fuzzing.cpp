/*
 * Runs target bodies and turns whatever breaks their rules into an abort. `Run` keeps the current
 * input at hand, so that `IsClear` can tell words quoted from it apart from the library's own;
 * `RequireClear` and `LogWatch` both judge messages that way. All faults end in `Fail`, also those
 * of a forked run, whose death the parent reports as its own fault.
 */
#include "fuzz/support/Fuzzing.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/core/Log.h"

// Weak, so a build without the sanitizers or the counters still links; the symbol's address is
// then null, which the code tests before use.
extern "C" void __sanitizer_report_error_summary(const char* summary) __attribute__((weak));
// The fuzzer's counters of the edges that a run reached, one byte each; in the fuzz preset only.
extern "C" std::uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern "C" std::uint8_t __stop___sancov_cntrs[] __attribute__((weak));

namespace fuzz {

using engine::Log;
using engine::LogType;

namespace {

// Targets register from static initialisers in other files, whose order is not fixed, so the map
// is built on first use.
std::map<std::string, Body, std::less<>>& Targets() {
  static std::map<std::string, Body, std::less<>> targets;
  return targets;
}

// A view, not a copy: it is valid only while `Run` is on the stack, and empty otherwise, when no
// word is excused as a quotation.
std::string_view currentInput;

}  // namespace

void Run(Body body, std::string_view input) {
  currentInput = input;
  body(input);
  currentInput = {};
}

void Fail(std::string_view fault) {
  const std::string line = "FUZZ FAULT: " + std::string(fault);
  // The fuzzer may have closed the standard error stream; the sanitizers' report still reaches it.
  if (__sanitizer_report_error_summary) {
    __sanitizer_report_error_summary(line.c_str());
  } else {
    std::fprintf(stderr, "\n%s\n", line.c_str());
  }
  std::fflush(stderr);
  std::abort();
}

namespace {

/// A name in C++'s own notation, "vector::_M_range_check": a colon the input ends a field's name
/// with, before the reader's own ": ", is none.
bool NamesAScope(std::string_view message) {
  const auto isNameCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  for (size_t at = message.find("::"); at != std::string_view::npos;
       at = message.find("::", at + 2)) {
    // "vector::_M_range_check" has name characters on both sides and counts; "title:: expected a
    // string" has a space after the colons and does not.
    if (at > 0 && at + 2 < message.size() && isNameCharacter(message[at - 1]) &&
        isNameCharacter(message[at + 2]))
      return true;
  }
  return false;
}

}  // namespace

bool IsClear(std::string_view message) {
  static constexpr std::string_view kLibraryWords[] = {
      "bad_",  "bad optional", "bad any", "bad variant", "stoi",           "stol",
      "stoul", "stod",         "stof",    "std::",       "json.exception", "basic_string"};
  if (message.find_first_not_of(" \t\n") == std::string_view::npos) return false;
  if (NamesAScope(message) && currentInput.find("::") == std::string_view::npos) return false;
  // A message with "stoi" is unclear unless the input holds "stoi" too.
  return std::ranges::none_of(kLibraryWords, [&](std::string_view word) {
    return message.find(word) != std::string_view::npos &&
           currentInput.find(word) == std::string_view::npos;
  });
}

void RequireClear(const std::exception& error, std::string_view reader) {
  if (!IsClear(error.what()))
    Fail(std::string(reader) + " refused its input unclearly: \"" + error.what() + "\"");
}

LogWatch::LogWatch(std::initializer_list<std::string_view> allowed)
    : _allowed(allowed.begin(), allowed.end()) {
  // The listener captures `this`, which is why the watch cannot be copied and removes the listener
  // when it dies.
  _listener = Log::AddListener([this](LogType type, const std::string& line) {
    if (type == LogType::Info || type == LogType::Warning) return;
    if (type == LogType::Exception) Fail("An exception reached a callback: " + line);
    const auto allows = [&](const std::string& text) { return line.find(text) != line.npos; };
    // With an empty `_allowed`, any error fails here. An allowed one must still pass the clarity
    // check below.
    if (!std::ranges::any_of(_allowed, allows)) Fail("An unexpected error was logged: " + line);
    if (!IsClear(line)) Fail("An unclear error was logged: " + line);
  });
}

LogWatch::~LogWatch() { Log::RemoveListener(_listener); }

std::string_view TakeUntil(std::string_view& input, std::string_view separator) {
  const size_t end = input.find(separator);
  const std::string_view part = input.substr(0, end);
  // Without a separator `end` is `npos`, so the whole input is taken off. With "|", "a|b|c"
  // returns "a" and leaves "b|c".
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + separator.size());
  return part;
}

void RunInOwnProcess(const std::function<void()>& work) {
  const std::size_t counted =
      __start___sancov_cntrs
          ? static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs)
          : 0;
  // After the fork the child writes to its own copy of the counters, so only a shared mapping can
  // carry them back. Without counters this stays null, which passes the check below.
  void* const shared =
      counted ? mmap(nullptr, counted, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)
              : nullptr;
  Require(shared != MAP_FAILED, "No memory could be shared with a run's own process");
  // Output still buffered at the fork would be written twice, once by each process.
  std::fflush(nullptr);
  const pid_t child = fork();
  Require(child >= 0, "A run's own process could not be started");
  if (child == 0) {
    // A fuzzer stopped for a hang takes the run with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      work();
    } catch (const std::exception& error) {
      Fail(std::string("The run threw: ") + error.what());
    }
    if (counted) std::memcpy(shared, __start___sancov_cntrs, counted);
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors that the child inherited from its parent.
    _exit(0);
  }
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so it is taken up again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (counted) {
    const auto* reached = static_cast<const std::uint8_t*>(shared);
    for (std::size_t edge = 0; edge != counted; ++edge) {
      const unsigned sum = __start___sancov_cntrs[edge] + reached[edge];
      // Capped at the byte's limit: 200 + 100 stays 255, while a sum of 256 would wrap to 0 and
      // make a reached edge look unreached.
      __start___sancov_cntrs[edge] = static_cast<std::uint8_t>(std::min(sum, 255u));
    }
    munmap(shared, counted);
  }
  // `Fail` aborts, so a fault named by the child arrives here as SIGABRT.
  if (WIFSIGNALED(status)) {
    Fail(std::string("The run's own process ended on signal ") + strsignal(WTERMSIG(status)) +
         ", after the fault it names above");
  }
  Require(WIFEXITED(status) && WEXITSTATUS(status) == 0,
          "The run's own process ended with a failure, named above");
}

// `emplace` keeps the first body when a name is registered twice.
void Register(const char* name, Body body) { Targets().emplace(name, body); }

Body Find(std::string_view name) {
  const auto found = Targets().find(name);
  return found == Targets().end() ? nullptr : found->second;
}

}  // namespace fuzz
