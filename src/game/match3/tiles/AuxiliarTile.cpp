/*
 * Turns hits on a cell into calls on the obstacle that owns it. `BreakGem` puts up the hit
 * graphic, and `TileDestroy` removes it and may hit the cover. Neither runs the base destroy
 * sequence. The layered variant sends both ways of destroying it to its board piece.
 */
#include "game/match3/tiles/AuxiliarTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/obstacles/cakes/CakeMaker.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/obstacles/tray/AppleTray.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(AuxiliarTile) {}
ENGINE_DESCRIBE(DynamicLayeredAuxiliarTile) {}
ENGINE_DESCRIBE(CharacterAuxiliarTile) {}
ENGINE_DESCRIBE(CraftedSpecialStopperAuxiliarTile) {}

void AuxiliarTile::Awake() {
  _isDestructible = false;
  Base::Awake();
  allAuxiliarTiles.push_back(this);
}

void AuxiliarTile::OnDestroy() {
  Base::OnDestroy();
  // `ForceAuxiliarTileDestroy` also runs this; erasing a tile that has already left the list
  // changes nothing.
  std::erase(allAuxiliarTiles, Ref<AuxiliarTile>(this));
}

void AuxiliarTile::SetUpAuxiliarTileBoardCoverer(Ref<BoardCoverer> coverer) {
  boardCoverer = coverer;
  if (coverer.Is<AppleTray>() || coverer.Is<CakeMaker>()) canDisplayTriggerDestroyEffect = true;
}

void AuxiliarTile::DestroyHitByTriggerRenderer() {
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
}

bool AuxiliarTile::BreakGem(bool) {
  if (tileGraphicController) tileGraphicController->SpawnHitByTriggerRenderer();
  return true;
}

void AuxiliarTile::TileDestroy(bool, bool, bool, bool) {
  numPoints = 0;
  DestroyHitByTriggerRenderer();
  // Only the newest effect name counts, and by prefix: "ColorBomb" or a longer name starting with
  // it hits the cover, other effects leave it alone.
  if (boardCoverer && destroyedBy().starts_with("ColorBomb")) boardCoverer->HitCover(false);
}

bool AuxiliarTile::WillBlockCarpetSpreadOnPiece() {
  return boardCoverer && boardCoverer->ShouldBlockCarpetSpread();
}

void DynamicLayeredAuxiliarTile::Awake() {
  LockUnderCover();
  canSwitchBackOnMatchFail = false;
  canHaveColor = false;
  canBeSpread = false;
  canSpawnTriggers = false;
  canDragTileOnBadSwitch = false;
  // Set after `LockUnderCover`, so that the lock cannot override it.
  SetCantBeTarget(false);
  Base::Awake();
}

void DynamicLayeredAuxiliarTile::ForceTileDestroy(bool, bool, bool, bool) {
  TileDestroy(false, false, false, false);
}

void DynamicLayeredAuxiliarTile::TileDestroy(bool, bool, bool, bool) {
  if (dynamicLayeredBoardPiece) dynamicLayeredBoardPiece->HitPiece();
}

}  // namespace quillmoor
