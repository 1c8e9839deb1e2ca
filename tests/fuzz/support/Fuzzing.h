#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// What the fuzz targets share: how one is declared and how it judges what a reader did with its
/// input. A reader may refuse input, with an error that says what is wrong; a crash, an error that
/// names only the standard library, or an error it was not expected to log is a fault.
namespace fuzz {

using Body = void (*)(std::string_view input);

/// Stops at once, naming the fault, so that the fuzzer keeps the input that caused it.
[[noreturn]] void Fail(std::string_view fault);
inline void Require(bool holds, std::string_view fault) {
  if (!holds) Fail(fault);
}

/// Runs a target's body on one input.
void Run(Body body, std::string_view input);

/// Whether a message tells a reader what was wrong, rather than where the standard library tripped
/// ("vector::_M_range_check", "stoi", "bad optional access"). Words that the input itself holds
/// do not count, since a message may quote it.
bool IsClear(std::string_view message);
/// Fails unless the error that a reader threw is clear.
void RequireClear(const std::exception& error, std::string_view reader);

/// Watches the log while it lives. An error whose text holds none of `allowed`, or an exception
/// that the engine caught at a callback, fails the run.
class LogWatch {
 public:
  explicit LogWatch(std::initializer_list<std::string_view> allowed = {});
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

 private:
  std::vector<std::string> _allowed;
  int _listener = 0;
};

/// Runs `work` in a process of its own, forked from this one, and waits for it: a target whose
/// input plays a whole game runs each input so, since a process runs one game, and no input then
/// finds what an earlier one left. What the run covered is handed back to the fuzzer, and its
/// fault, named in its own process, fails this one too.
void RunInOwnProcess(const std::function<void()>& work);

/// The part of `input` before the first `separator`, which is taken off it; all of it when there
/// is none. Lets one input carry several answers.
std::string_view TakeUntil(std::string_view& input, std::string_view separator);

/// Links a target's body to its name, for the tests that replay the corpora.
void Register(const char* name, Body body);
Body Find(std::string_view name);

}  // namespace fuzz

/// Declares the body of a fuzz target. In the fuzz preset each target is a program of its own;
/// elsewhere all of them register for the replay tests.
#ifdef QUILLMOOR_FUZZ_PROGRAM
#define QUILLMOOR_FUZZ_TARGET(NAME, BODY)                                         \
  extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) { \
    fuzz::Run(BODY, std::string_view(reinterpret_cast<const char*>(data), size)); \
    return 0;                                                                     \
  }
#else
#define QUILLMOOR_FUZZ_TARGET(NAME, BODY) \
  [[maybe_unused]] static const bool kRegistered##NAME = (fuzz::Register(#NAME, BODY), true);
#endif
