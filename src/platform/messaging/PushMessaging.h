#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

/// The phone's push messages: the device's token, and the messages that arrive for the app. On a
/// desktop the token is the setting "push.token", handed over a frame after listening starts, and
/// a message arrives only when `Deliver` is called.
class PushMessaging {
 public:
  using Data = std::map<std::string, std::string>;

  static void Listen(std::function<void(const std::string& token)> onToken,
                     std::function<void(const Data& data)> onMessage);
  static void Deliver(const Data& data);
  static void Reset();
};

}  // namespace platform
