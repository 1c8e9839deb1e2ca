#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Receives the support desk's conversation callbacks. In the account-deletion conversation the
/// player answers 1 to confirm and 2 to cancel.
class DUROVIHelpshiftDelegates : public Component {
  ENGINE_TYPE(DUROVIHelpshiftDelegates, Component)

 public:
  Event<> ConfirmedAccountDeletion;
  Event<> CanceledAccountDeletion;

  void newConversationStarted(const std::string& message);
  void userRepliedToConversation(const std::string& reply);
  void helpshiftSessionEnded(const std::string& unused = {});

 protected:
  void Awake() override;
};

}  // namespace quillmoor
