#pragma once

#include <string>
#include <vector>

namespace platform {

/// Opens web and mail addresses outside the game, never through a shell.
class AddressOpener {
 public:
  /// False when the address is refused or its program cannot be started. Store links and test
  /// domains are only recorded, as is everything until launching is enabled.
  static bool Open(const std::string& address);
  /// The accepted addresses, oldest first.
  static const std::vector<std::string>& Opened();

  /// Only the interactive game turns this on, so that tests never start a browser.
  static void EnableLaunching(bool enabled);
  static void Reset();
};

}  // namespace platform
