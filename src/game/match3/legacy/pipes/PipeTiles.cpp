#include "game/match3/legacy/pipes/PipeTiles.h"

#include "engine/reflect/Describe.h"
#include "game/match3/render/tiles/SimpleTileRenderers.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PipeTile) {}
ENGINE_DESCRIBE(CherryTile) {}

void PipeTile::Awake() {
  SpecialTile::Awake();
  StartRoutine(FindRenderer());
}

Routine PipeTile::FindRenderer() {
  while (!tileGraphicController || !tileGraphicController->areGraphicsLoaded) co_await NextFrame();
  pipeRenderer = GetComponentInChildren<PipeRenderer>(Inactive::Include);
}

}  // namespace quillmoor
