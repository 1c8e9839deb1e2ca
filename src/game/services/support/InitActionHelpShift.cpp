#include "engine/reflect/Describe.h"
#include "game/services/support/HelpShiftMobileImplementation.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Installs the support desk.
class InitActionHelpShift : public InitAction {
  ENGINE_TYPE(InitActionHelpShift, InitAction)

 public:
  InitActionHelpShift() : InitAction({"InitActionMemoryCard", "InitActionPlayFabServices"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionHelpShift) { type.FullName("Pelvar.Quillmoor.Init.InitActionHelpShift"); }

Routine InitActionHelpShift::Perform() {
  const auto desk = MakeShared<HelpShiftAndroidImplementation>();
  desk->Init();
  Service::Set<IHelpShift>(desk);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
