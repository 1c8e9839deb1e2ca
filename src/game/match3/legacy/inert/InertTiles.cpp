/*
 * Empty tiles for the match-3 board; NVEmptyTile looks up its renderer once its graphics have
 * loaded.
 */
#include "game/match3/legacy/inert/InertTiles.h"

#include "engine/reflect/Describe.h"
#include "game/match3/render/tiles/SimpleTileRenderers.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(NVEmptyTile) {}
ENGINE_DESCRIBE(ConveyorBeltEmptyTile) {}

void NVEmptyTile::Awake() {
  SpecialTile::Awake();
  StartRoutine(FindRenderer());
}

Routine NVEmptyTile::FindRenderer() {
  while (!tileGraphicController || !tileGraphicController->areGraphicsLoaded) co_await NextFrame();
  // Inactive objects are searched too, so a hidden renderer is still found.
  emptyRenderer = GetComponentInChildren<EmptyRenderer>(Inactive::Include);
}

}  // namespace quillmoor
