#pragma once

#include "game/services/support/IHelpShift.h"

namespace engine {
class Json;
}

namespace platform {
class SupportDesk;
}

namespace quillmoor {

/// What the phones' support desks share: the help centre and conversations, each with the fields
/// that describe the player, and the player's name and address hidden for a child.
class HelpShiftMobileImplementation : public IHelpShift {
 public:
  static constexpr char RECEIVER[] = "DUROVIHelpshiftDelegates";

  void Init() override;
  void ShowHelp() override;
  void ShowConversation(const std::string& prefillText) override;
  void CreateAccountDeletionTicket(const std::string&) override {}
  void RegisterPushToken(const std::string& token) override;
  void HandlePushNotification(const std::map<std::string, std::string>& data) override;

  /// The fields that describe the player, as they stand: key to (type, value).
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> CustomIssueFields()
      const;

 protected:
  engine::Json CustomIssueFieldsJson() const;
  /// The privacy entries for a child, and the player's fields.
  engine::Json RequestConfiguration() const;

  std::shared_ptr<platform::SupportDesk> _desk;
  Shared<MemoryCard> _memoryCard;
  Shared<PlayFabRequestService> _requestService;
};

/// The desk of Android phones, the one the game installs.
class HelpShiftAndroidImplementation : public HelpShiftMobileImplementation {
 public:
  void Init() override;
  void CreateAccountDeletionTicket(const std::string& prefillText) override;
};

/// Does nothing, where there is no desk.
class HelpShiftStubImplementation : public IHelpShift {
 public:
  void Init() override {}
  void ShowHelp() override {}
  void ShowConversation(const std::string&) override {}
  void CreateAccountDeletionTicket(const std::string&) override {}
  void RegisterPushToken(const std::string&) override {}
  void HandlePushNotification(const std::map<std::string, std::string>&) override {}
};

}  // namespace quillmoor
