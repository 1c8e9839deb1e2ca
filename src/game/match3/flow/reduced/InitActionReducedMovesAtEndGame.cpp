#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/flow/reduced/ReducedMovesAtEndGameManager.h"
#include "game/startup/boot/Service.h"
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
  if (const auto config = co_await Assets::Load<ReducedMovesAtEndGameConfig>(
          ReducedMovesAtEndGameConfig::kAddress)) {
    Service::Set<ReducedMovesAtEndGameManager>(
        MakeShared<ReducedMovesAtEndGameManager>(config, Service::Get<ABTestService>()));
  }
  OnComplete();
}

}  // namespace quillmoor
