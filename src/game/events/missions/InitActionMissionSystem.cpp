#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the mission service.
class InitActionMissionSystem : public InitAction {
  ENGINE_TYPE(InitActionMissionSystem, InitAction)

 public:
  InitActionMissionSystem() : InitAction({"InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionMissionSystem) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionMissionSystem");
}

Routine InitActionMissionSystem::Perform() {
  NotBuiltYet("events");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
