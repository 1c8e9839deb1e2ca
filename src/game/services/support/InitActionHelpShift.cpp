#include "game/services/support/HelpShiftMobileImplementation.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Installs the support desk.
QUILLMOOR_START_UP_STEP(InitActionHelpShift, "InitActionMemoryCard", "InitActionPlayFabServices")

Routine InitActionHelpShift::Perform() {
  const auto desk = MakeShared<HelpShiftAndroidImplementation>();
  desk->Init();
  Service::Set<IHelpShift>(desk);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
