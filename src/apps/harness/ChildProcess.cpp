#include "apps/harness/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/system/Settings.h"
#include "platform/storage/Folders.h"

namespace harness {
namespace {

using engine::Json;

[[noreturn]] void Serve(const std::function<Json()>& work, std::FILE* answer) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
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
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    throw std::runtime_error(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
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
