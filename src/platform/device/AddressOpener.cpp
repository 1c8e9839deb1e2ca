/*
 * Decides whether an address may leave the game and, if so, hands it to the desktop's xdg-open. An
 * address is first sorted into refuse, record or launch; a refused one is logged and dropped, and
 * the others join a list shared by the whole process before a program is started. While launching
 * is disabled, accepted addresses are listed and reported as successes.
 */
#include "platform/device/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "engine/core/Log.h"
#include "engine/text/Strings.h"
#include "platform/http/Url.h"

namespace platform {
namespace {

enum class Treatment { Refuse, Record, Launch };

std::vector<std::string> opened;
bool isLaunchingEnabled = false;

Treatment TreatmentOf(const std::string& address) {
  // The byte is unsigned so that the bytes of UTF-8 letters, 0x80 and up, do not count as negative
  // and get refused.
  if (std::ranges::any_of(address, [](unsigned char byte) { return byte < ' '; })) {
    return Treatment::Refuse;
  }
  if (address.starts_with("mailto:")) return Treatment::Launch;

  const std::optional<Url> url = Url::Parse(engine::strings::Replace(address, " ", "%20"));
  if (!url) return Treatment::Refuse;
  if (url->scheme == "http" || url->scheme == "https") {
    return url->IsTestDomain() ? Treatment::Record : Treatment::Launch;
  }
  const bool isStoreLink =
      url->scheme == "market" || url->scheme == "itms-apps" || url->scheme == "amzn";
  return isStoreLink ? Treatment::Record : Treatment::Refuse;
}

bool Launch(std::string address) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    engine::Log::Warning("Cannot start {} for {}", program, address);
    return false;
  }
  // An ended child stays a zombie until it is waited for; the detached thread does that without
  // holding up the game. True means that the program started, not that it opened the address.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool AddressOpener::Open(const std::string& address) {
  const Treatment treatment = TreatmentOf(address);
  if (treatment == Treatment::Refuse) {
    engine::Log::Warning("Refused to open the address {:?}", address);
    return false;
  }
  opened.push_back(address);
  return treatment == Treatment::Record || !isLaunchingEnabled || Launch(address);
}

const std::vector<std::string>& AddressOpener::Opened() { return opened; }

void AddressOpener::EnableLaunching(bool enabled) { isLaunchingEnabled = enabled; }

void AddressOpener::Reset() { opened.clear(); }

}  // namespace platform
