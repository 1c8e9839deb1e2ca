#include "game/startup/init/StartUpStep.h"
#include "platform/messaging/MessagingSdk.h"

namespace quillmoor {

/// Starts the messaging service's dependency check.
QUILLMOOR_START_UP_STEP(InitActionFirebase)

Routine InitActionFirebase::Perform() {
  // Start-up does not wait for the check; the SDK comes up when it has passed.
  using platform::MessagingSdk;
  MessagingSdk::CheckAndFixDependenciesAsync([](MessagingSdk::DependencyStatus status) {
    if (status != MessagingSdk::DependencyStatus::Available) {
      return Log::Error("Could not resolve all Firebase dependencies: {}",
                        platform::NameOf(status));
    }
    MessagingSdk::DefaultInstance();
  });
  OnComplete();
  co_await NextFrame();
}

}  // namespace quillmoor
