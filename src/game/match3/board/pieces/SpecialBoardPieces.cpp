/*
 * Implements cells that change state during play. A sleeping cell saves the settings of the tile
 * on it, bars it from matching, moving, falling and being targeted, and hides its model;
 * AwakeBoardPiece later opens the cell and releases the tile. A gizmet cell loses a layer in a
 * locked turn step after a tile is destroyed on its square, and at zero it stops listening and
 * raises its cleared event.
 */
#include "game/match3/board/pieces/SpecialBoardPieces.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/render/pieces/IlluminableGizmetRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(NormalEmptyBoardPiece) {}
ENGINE_DESCRIBE(ExpandableBoardPiece) { ENGINE_FIELDS(isAwaken); }
ENGINE_DESCRIBE(IlluminableGizmetBoardPiece) { ENGINE_FIELDS(NumLayers, hasGizmet); }

// Sleeping cells.

void ExpandableBoardPiece::InitComponent(Ref<AbstractBoardRenderer> boardRenderer) {
  // The cell starts asleep whatever value the reflected field was given.
  isAwaken = false;
  if (!allowTileFalling) SetIsBlocked(true);
  if (const auto tile = Tile()) {
    tile->sceneObject->SetActive(true);
    LockTileUnder();
  }
  OnTileChanged.Add(this, &Self::HandleOnTileChanged);
  // Called last, so the base setup already finds the cell blocked and its tile locked.
  Base::InitComponent(boardRenderer);
}

void ExpandableBoardPiece::OnDestroy() {
  OnTileChanged.RemoveAll(this);
  Base::OnDestroy();
}

void ExpandableBoardPiece::HandleOnTileChanged(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile,
                                               Ref<AbstractTile>) {
  // What lands on a sleeping cell sleeps too.
  if (piece.Get() == this && tile && tile == Tile()) LockTileUnder();
}

// Only the model is switched, so the tile's own scene object stays active while hidden.
void ExpandableBoardPiece::ShowTile(Ref<AbstractTile> tile, bool show) const {
  if (tile->tileModelTransform) tile->tileModelTransform->sceneObject->SetActive(show);
}

void ExpandableBoardPiece::LockTileUnder() {
  const auto tile = Tile();
  if (!tile) return;
  // A tile is locked again as it settles on the cell; its own flags are those saved first.
  if (std::exchange(_lockedTile, tile) != tile) _tileData = TileSettingsCache(tile);
  tile->canBeTileMatched = false;
  tile->SetIsDestructible(false);
  tile->isTileUserMoveable = false;
  tile->SetCantBeTarget(true);
  tile->canBeShuffled = false;
  if (tile->gravity) tile->gravity->SetAffectedByGravity(false);
  if (const auto blocker = tile.As<BlockerTile>()) blocker->hasColateralHits = false;
  ShowTile(tile, false);
}

void ExpandableBoardPiece::AwakeBoardPiece() {
  if (const auto tile = Tile()) {
    ShowTile(tile, true);
    const auto ice = tile.As<IceBlockerTile>();
    if (ice && ice->tileGraphicController && ice->tileGraphicController->tileRendererObject)
      ice->tileGraphicController->tileRendererObject->SetActive(true);
    // A blocker tile keeps its cell blocked after waking; any other tile, or none, lets it open.
    if (!tile.Is<BlockerTile>()) SetIsBlocked(false);
  } else {
    SetIsBlocked(false);
  }
  // Unsubscribed before the tile is unlocked, so a tile arriving from now on is not put to sleep.
  OnTileChanged.RemoveAll(this);
  allowTileFalling = true;
  if (pieceRenderer) pieceRenderer->sceneObject->SetActive(false);
  UnlockTileUnder();
  isAwaken = true;
}

// Sand and stone.

void IlluminableGizmetBoardPiece::InitComponent(Ref<AbstractBoardRenderer> boardRenderer) {
  Base::InitComponent(boardRenderer);
  if (const auto renderer = Renderer()) {
    renderer->InitComponent();
    renderer->SetLayer(NumLayers, hasGizmet, /*isFirst=*/true);
  }
  // A cell that starts without layers does not subscribe, so destroyed tiles cost it nothing.
  Listen(NumLayers > 0);
}

void IlluminableGizmetBoardPiece::OnDestroy() {
  Listen(false);
  Base::OnDestroy();
}

Ref<IlluminableGizmetRenderer> IlluminableGizmetBoardPiece::Renderer() const {
  return pieceRenderer.As<IlluminableGizmetRenderer>();
}

void IlluminableGizmetBoardPiece::Listen(bool listen) {
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
  if (listen) Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
}

void IlluminableGizmetBoardPiece::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  // Where the tile stood is what counts; by the time the step runs it may have left.
  const auto piece = tile ? tile->BoardPiece() : nullptr;
  // Positions are compared, not objects, so a different piece on the same square counts as well.
  if (!piece || piece->BoardPosition != BoardPosition) return;
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, Match3TurnDirector::TurnStates::Basic, 0, Bind(this, &Self::TileDestroyedOnPiece));
}

void IlluminableGizmetBoardPiece::TileDestroyedOnPiece() {
  // Several steps can be queued before the first one runs. With one layer left and two tiles
  // destroyed, the second step stops here and the cleared event is not raised again.
  if (NumLayers < 1) return;
  --NumLayers;
  const auto renderer = Renderer();
  if (NumLayers < 1) {
    if (renderer) renderer->DisableAllLayers(/*isFirst=*/false);
    // Listening ends before the event goes out, so tiles destroyed by its listeners queue no
    // further steps here.
    Listen(false);
    OnLayeredBoardPieceCleared(this);
  } else if (renderer) {
    renderer->SetLayer(NumLayers, hasGizmet, /*isFirst=*/false);
  }
  // Comes after both branches, so the last layer gets its particles too.
  if (renderer) renderer->LaunchParticle();
}

}  // namespace quillmoor
