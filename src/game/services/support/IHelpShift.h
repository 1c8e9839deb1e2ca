#pragma once

#include <string>

#include "game/Game.h"

namespace quillmoor {

/// The customer-support desk.
class IHelpShift {
 public:
  virtual ~IHelpShift() = default;
  virtual void Init() = 0;
  /// Opens the desk's help screen.
  virtual void ShowHelp() = 0;
  /// Opens a conversation with the text already written.
  virtual void ShowConversation(const std::string& prefillText) = 0;
  /// Opens the conversation in which the player confirms the deletion of the account; the answers
  /// reach `DUROVIHelpshiftDelegates`.
  virtual void CreateAccountDeletionTicket(const std::string& prefillText) = 0;
  /// The phone's push token, so that the desk's answers reach the player.
  virtual void RegisterPushToken(const std::string& token) = 0;
  /// A push message that came from the desk.
  virtual void HandlePushNotification(const std::map<std::string, std::string>& data) = 0;
};

}  // namespace quillmoor
