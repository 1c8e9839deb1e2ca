#pragma once

#include <memory>
#include <string>

#include "local/server/Server.h"

namespace local {

class SocketListener;

/// Runs the local services for as long as it lives, and routes the test domains to them.
class LocalServices {
 public:
  enum class Mode {
    Sockets,  ///< A loopback server on a thread of its own and a free port.
    Direct,   ///< No sockets: answers come on a fixed later frame, so that runs repeat.
    Remote,   ///< Another process, at the setting "services.address".
    Off,      ///< Every request fails.
  };

  /// Uses the setting "services.mode" (sockets, direct, off) or "services.address" when given,
  /// else `fallback`. The state is kept in "services" under the data folder.
  static std::unique_ptr<LocalServices> FromSettings(Mode fallback);
  /// The running instance; throws when there is none.
  static LocalServices& Current();

  /// Keeps the state in `folder`, or in memory when that is empty.
  explicit LocalServices(Mode mode, const std::string& folder = {});
  ~LocalServices();

  /// Throws in the modes that have no server in this process.
  Server& GetServer();
  /// "http://127.0.0.1:<port>"; empty when no sockets are used.
  const std::string& Address() const { return _address; }

 private:
  std::shared_ptr<Server> _server;
  std::unique_ptr<SocketListener> _listener;
  std::string _address;
};

}  // namespace local
