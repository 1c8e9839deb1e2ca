/*
 * Locks the tile of a dark cell and gives it its abilities back when the darkness ends or the tile
 * leaves. InitBehavior switches the darkness on and hooks the tile changes; from then on an
 * entering tile has its abilities recorded and is then locked, though locking waits for the
 * opening shuffle to complete. Fog can lie on the same cell and shares its covered flag, so both
 * switching and unlocking ask about fog first.
 */
#include "game/match3/board/covers/DarknessBoardPieceBehavior.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/document/EditorLayeredItemInfo.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/coals/HotCoalsTile.h"
#include "game/match3/obstacles/collectibles/CollectibleSpawnerTile.h"
#include "game/match3/obstacles/lantern/DarknessBehaviorRenderer.h"
#include "game/match3/obstacles/lantern/LanternTile.h"
#include "game/match3/obstacles/pinecone/PineconeTile.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {
namespace {

// The three kinds named first count as movable whatever the general test below would say of them.
bool IsMovableKind(Ref<AbstractTile> tile) {
  if (tile.Is<PineconeTile>() || tile.Is<HotCoalsTile>() || tile.Is<CollectibleSpawnerTile>()) {
    return true;
  }
  return !tile.Is<BlockerTile>() && !tile.Is<AuxiliarTile>();
}

}  // namespace

ENGINE_DESCRIBE(DarknessBoardPieceBehavior) {}

void DarknessBoardPieceBehavior::InitBehavior() {
  Base::InitBehavior();
  BoardShuffleController::OnInitialLoadShuffleComplete.Add(this,
                                                           &Self::OnInitialLoadShuffleComplete);
  BoardPiece->OnTileChange.Add(this, &Self::OnTileChange);
  SetDarknessActive(true);
  Match3Logic::OnLevelLoaded.Add(this, &Self::CreateRenderer);
  Match3Logic::OnNextBoardLoaded.Add(this, &Self::CreateRenderer);
}

void DarknessBoardPieceBehavior::CreateRenderer() {
  // Whichever of the two events comes first builds the renderer. Dropping both here keeps the
  // other from building a second one.
  RemoveAll(this, Match3Logic::OnLevelLoaded, Match3Logic::OnNextBoardLoaded);
  const auto item = EditorLayeredItemInfo::GetLayeredInfoByName(DARKNESS_LAYER_NAME);
  const Ref<SceneObject> renderer = item ? item->Renderer() : nullptr;
  if (!renderer) return;
  _darknessBehaviorRenderer =
      Instantiate(renderer, transform)->GetComponent<DarknessBehaviorRenderer>();
  _darknessBehaviorRenderer->Initialize(BoardPiece);
}

void DarknessBoardPieceBehavior::OnInitialLoadShuffleComplete() {
  BoardShuffleController::OnInitialLoadShuffleComplete.RemoveAll(this);
  // Must be cleared before the call below, which replays the tile already lying here as an
  // entering one so that this time it is locked.
  _initialTileLoad = false;
  OnTileChange(BoardPiece, BoardPiece->Tile(), nullptr);
}

void DarknessBoardPieceBehavior::OnTileChange(Ref<Match3BoardPiece>, Ref<AbstractTile> entering,
                                              Ref<AbstractTile> leaving) {
  if (!_isDarknessActive) return;
  // Unlocking may read _saved, so the leaving tile has to be dealt with before the entering tile's
  // values overwrite it.
  if (leaving) UnDarkenBoardTile(leaving);
  _tile = entering;
  if (!entering) return;

  // Recorded before the lock is applied. Movability is judged by the tile's kind, not read from
  // its current flag.
  _saved = {.isDestructible = entering->isDestructible(),
            .canBeMatched = entering->canBeTileMatched,
            .isUserMovable = IsMovableKind(entering),
            .canInteractWithTriggerTiles = entering->canInteractWithTriggerTiles,
            .canBeSquareMatched = entering->canBeSquareMatched,
            .canBeShuffled = entering->canBeShuffled,
            .canBeClearedByTriggerTiles = entering->canBeClearedByTriggerTiles};
  // Until the opening matches have been undone, the tile must stay matchable.
  if (!_initialTileLoad) DarkenBoardTile(entering);
}

void DarknessBoardPieceBehavior::DarkenBoardTile(Ref<AbstractTile> tile) { tile->LockUnderCover(); }

void DarknessBoardPieceBehavior::UnDarkenBoardTile(Ref<AbstractTile> tile) {
  // Without fog on the cell, or once the tile is no longer the cell's own, its cached settings
  // come back. With the fog flag set but CoveredByFog false, it gets what was recorded on entry.
  // If CoveredByFog holds, neither branch runs and the settings stay as they are.
  if (!BoardPiece->GetIfBoardPieceHasFog() || tile != BoardPiece->Tile()) {
    tile->ResetTileToCachedSettings();
  } else if (!BoardPiece->CoveredByFog()) {
    tile->SetIsDestructible(_saved.isDestructible);
    tile->canBeTileMatched = _saved.canBeMatched;
    tile->isTileUserMoveable = _saved.isUserMovable;
    tile->canInteractWithTriggerTiles = _saved.canInteractWithTriggerTiles;
    tile->canBeSquareMatched = _saved.canBeSquareMatched;
    tile->canBeShuffled = _saved.canBeShuffled;
    tile->canBeClearedByTriggerTiles = _saved.canBeClearedByTriggerTiles;
  }
  if (const auto lantern = tile.As<LanternTile>()) lantern->RemoveDarknessFromLanternTile();
}

void DarknessBoardPieceBehavior::SetDarknessActive(bool isActive) {
  _isDarknessActive = isActive;
  // Fog sets the same covered flag, so ending the darkness on a fogged cell must not uncover it.
  if (!BoardPiece->GetIfBoardPieceHasFog()) BoardPiece->SetIsCovered(isActive);
  BoardPiece->SetIfBoardPieceHasDarkness(isActive);
  // Emptying _tile first means that a second call finds nothing left to unlock.
  if (!isActive && _tile) UnDarkenBoardTile(std::exchange(_tile, nullptr));
}

void DarknessBoardPieceBehavior::DeactivateDarkness() {
  // This has to be asked now, because SetDarknessActive(false) empties _tile.
  if (_tile && _tile.Is<LanternTile>()) BoardPiece->SetCanCarpetSpreadToBoardPiece(false);
  BoardPiece->OnTileChange.RemoveAll(this);
  if (_darknessBehaviorRenderer) _darknessBehaviorRenderer->TurnOffAllDarkness();
  SetDarknessActive(false);
  OnDarknessActiveWasChanged();
}

// Changes only the picture: the darkness flags and the tile's lock stay as they are.
void DarknessBoardPieceBehavior::DeactiveDarknessMask() {
  if (_darknessBehaviorRenderer) _darknessBehaviorRenderer->TurnOffDarknessMask();
}

}  // namespace quillmoor
