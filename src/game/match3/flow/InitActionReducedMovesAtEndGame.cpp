#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the reduction of moves near the end of the map.
class InitActionReducedMovesAtEndGame : public InitAction {
  ENGINE_TYPE(InitActionReducedMovesAtEndGame, InitAction)

 public:
  InitActionReducedMovesAtEndGame() : InitAction({"InitActionABTestService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionReducedMovesAtEndGame) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionReducedMovesAtEndGame");
}

Routine InitActionReducedMovesAtEndGame::Perform() {
  NotBuiltYet("flow");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
