/*
 * Turns the support desk's callbacks into two events, one for a confirmed and one for a cancelled
 * account deletion.
 */
#include "game/services/support/DUROVIHelpshiftDelegates.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

// These names are how the desk finds the methods, so renaming one breaks its callback.
ENGINE_DESCRIBE(DUROVIHelpshiftDelegates) {
  ENGINE_METHODS(newConversationStarted, userRepliedToConversation, helpshiftSessionEnded);
}

// The support desk's messages reach this object by its name.
void DUROVIHelpshiftDelegates::Awake() {
  Log::Info("DUROVIHelpshiftDelegates: listening to the support desk");
}

void DUROVIHelpshiftDelegates::newConversationStarted(const std::string& message) {
  Log::Info("DUROVIHelpshiftDelegates: a conversation started");
}

void DUROVIHelpshiftDelegates::userRepliedToConversation(const std::string& reply) {
  Log::Info("DUROVIHelpshiftDelegates: the player replied \"{}\"", reply);
  // The digit may stand anywhere in the reply, so "1." confirms too.
  if (reply.find('1') != std::string::npos) {
    ConfirmedAccountDeletion();
  } else if (reply.find('2') != std::string::npos) {
    CanceledAccountDeletion();
  }
}

void DUROVIHelpshiftDelegates::helpshiftSessionEnded(const std::string&) {
  Log::Info("DUROVIHelpshiftDelegates: the session ended");
  // Leaving without an answer therefore counts as cancelling.
  CanceledAccountDeletion();
}

}  // namespace quillmoor
