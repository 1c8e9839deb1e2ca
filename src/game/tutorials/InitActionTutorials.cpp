#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Gives the game manager's tutorial loader its triggers.
class InitActionTutorials : public InitAction {
  ENGINE_TYPE(InitActionTutorials, InitAction)

 public:
  InitActionTutorials() : InitAction({"InitActionABTestService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionTutorials) { type.FullName("Pelvar.Quillmoor.Init.InitActionTutorials"); }

Routine InitActionTutorials::Perform() {
  NotBuiltYet("tutorials");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
