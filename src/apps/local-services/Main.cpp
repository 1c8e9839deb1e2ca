/*
 * Runs the local services as a process of their own until SIGINT or SIGTERM. The settings take
 * their arguments first, and any left over lead to the usage text instead of a server. Otherwise
 * the address goes to standard output and the main thread sleeps in sigwait, after which the
 * ordinary destructors shut things down.
 */
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

#include "engine/system/Settings.h"
#include "local/server/Server.h"
#include "local/transport/SocketListener.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace {

constexpr int kDefaultPort = 8642;
constexpr const char* kUsage =
    R"(Usage: local-services [--data-dir DIR] [--settings FILE] [--set KEY=VALUE]...

Runs the local services alone, so that several data folders can share accounts. Prints its address
and serves until interrupted; start each game with --set services.address=ADDRESS.

  --set services.port=N   the loopback port (8642; 0 takes any free one)
)";

void ServeUntilInterrupted() {
  // Blocked before any thread starts, so that the signals can only arrive in sigwait.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  local::Server server(platform::files::Join(platform::Folders::Data(), "services"));
  // Declared after the server that it is given, so that it is destroyed first.
  const local::SocketListener listener(server,
                                       engine::Settings::GetInt("services.port", kDefaultPort));
  fmt::print("{}\n", listener.Address());
  // Output to a pipe is held in a buffer, so without the flush a program that waits for the
  // address would not see it while the services run.
  std::fflush(stdout);

  int received = 0;
  sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> others =
        engine::Settings::ApplyArguments({argv + 1, argv + argc});
    if (!others.empty()) {
      // Help that was asked for is a success on standard output; any other leftover argument is an
      // error with status 2.
      const bool wantsHelp = others.front() == "--help";
      std::fputs(kUsage, wantsHelp ? stdout : stderr);
      return wantsHelp ? 0 : 2;
    }
    ServeUntilInterrupted();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "local-services: {}\n", error.what());
    return 1;
  }
}
