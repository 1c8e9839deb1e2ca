#include "engine/assets/Assets.h"
#include "game/match3/flow/reduced/ReducedMovesAtEndGameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the reduction of moves near the end of the map.
QUILLMOOR_START_UP_STEP(InitActionReducedMovesAtEndGame, "InitActionABTestService")

Routine InitActionReducedMovesAtEndGame::Perform() {
  if (const auto config = co_await Assets::Load<ReducedMovesAtEndGameConfig>(
          ReducedMovesAtEndGameConfig::kAddress)) {
    Service::Set<ReducedMovesAtEndGameManager>(
        MakeShared<ReducedMovesAtEndGameManager>(config, Service::Get<ABTestService>()));
  }
  OnComplete();
}

}  // namespace quillmoor
