/*
 * Registers a shared ServerEnvironmentManager as a service; the step counts as complete before its
 * routine waits out one last frame.
 */
#include "game/startup/environment/ServerEnvironmentManager.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Names the backend environment.
QUILLMOOR_START_UP_STEP(InitActionServerEnvironmentManager)

Routine InitActionServerEnvironmentManager::Perform() {
  Service::Set<ServerEnvironmentManager>(MakeShared<ServerEnvironmentManager>());
  OnComplete();
  co_await NextFrame();
}

}  // namespace quillmoor
