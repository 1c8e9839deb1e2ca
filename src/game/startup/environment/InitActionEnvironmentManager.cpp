/*
 * Runs the start-up step that creates and registers the environment service, and logs a fatal
 * error if its SKU is empty.
 */
#include "game/common/logging/TBLogger.h"
#include "game/startup/environment/EnvironmentManagerAndroid.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Reads the facts of the device and the package.
QUILLMOOR_START_UP_STEP(InitActionEnvironmentManager)

Routine InitActionEnvironmentManager::Perform() {
  const auto environment = MakeShared<EnvironmentManagerAndroid>();
  // Must come before `Initialize`, which loads the build settings through the registered service.
  Service::Set<EnvironmentManager>(environment);
  environment->Initialize();
  if (EnvironmentManager::sku().empty())
    TBLogger::LogFatal(this, "SKU not set! BuildSettings.txt must not have been generated!");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
