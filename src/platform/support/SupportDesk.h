#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/json/Json.h"

namespace platform {

/// The customer-support SDK of the phone: a help centre and conversations with agents. Each
/// request carries a configuration of the SDK's own keys; the conversation's callbacks go to the
/// scene object that the installation names as its receiver.
class SupportDesk {
 public:
  using Factory = std::function<std::shared_ptr<SupportDesk>()>;

  virtual ~SupportDesk() = default;

  /// None when no implementation is linked.
  static std::shared_ptr<SupportDesk> Instance();
  /// Returns true, so that an implementation can register itself while initialising a static.
  static bool Register(Factory factory);
  static void Reset();

  virtual void Install(const std::string& apiKey, const std::string& domain,
                       const std::string& appId, const engine::Json& configuration) = 0;
  virtual void ShowFAQs(const engine::Json& configuration) = 0;
  virtual void ShowConversation(const engine::Json& configuration) = 0;
  virtual void RegisterDeviceToken(const std::string& token) = 0;
  virtual void HandlePushNotification(const engine::Json& data) = 0;
};

}  // namespace platform
