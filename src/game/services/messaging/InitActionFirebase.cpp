#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "platform/messaging/MessagingSdk.h"

namespace quillmoor {

/// Starts the messaging service's dependency check.
class InitActionFirebase : public InitAction {
  ENGINE_TYPE(InitActionFirebase, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionFirebase) { type.FullName("Pelvar.Quillmoor.Init.InitActionFirebase"); }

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
