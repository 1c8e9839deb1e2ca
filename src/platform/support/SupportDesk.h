#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "platform/Plugin.h"

namespace platform {

/// The customer-support SDK of the phone: a help centre and conversations with agents. Each
/// request carries a configuration of the SDK's own keys; the conversation's callbacks go to the
/// scene object that the installation names as its receiver.
class SupportDesk : public Plugin<SupportDesk> {
 public:
  virtual ~SupportDesk() = default;

  virtual void Install(const std::string& apiKey, const std::string& domain,
                       const std::string& appId, const engine::Json& configuration) = 0;
  virtual void ShowFAQs(const engine::Json& configuration) = 0;
  virtual void ShowConversation(const engine::Json& configuration) = 0;
  virtual void RegisterDeviceToken(const std::string& token) = 0;
  virtual void HandlePushNotification(const engine::Json& data) = 0;
};

}  // namespace platform
