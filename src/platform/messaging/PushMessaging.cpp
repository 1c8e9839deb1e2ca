/*
 * Holds one pair of listeners and passes the token and messages to them. Listening again replaces
 * both, and messages are handed over within the Deliver call itself.
 */
#include "platform/messaging/PushMessaging.h"

#include "engine/system/Settings.h"
#include "platform/Platform.h"

namespace platform {
namespace {

struct Listeners {
  std::function<void(const std::string&)> onToken;
  std::function<void(const PushMessaging::Data&)> onMessage;
};

Listeners& The() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

void PushMessaging::Listen(std::function<void(const std::string&)> onToken,
                           std::function<void(const Data&)> onMessage) {
  The() = {std::move(onToken), std::move(onMessage)};
  const std::string token = engine::Settings::GetString("push.token");
  if (token.empty()) return;
  Platform::Post([token] {
    // The listener is looked up when the posted call runs, so after a Reset in between nothing is
    // called.
    if (The().onToken) The().onToken(token);
  });
}

void PushMessaging::Deliver(const Data& data) {
  if (The().onMessage) The().onMessage(data);
}

void PushMessaging::Reset() { The() = {}; }

}  // namespace platform
