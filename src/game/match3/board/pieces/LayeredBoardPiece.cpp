/*
 * Counts down a cell's layers as tiles are destroyed on it. While the cell listens, a destroyed
 * tile on its square queues a locked step with the turn director, and that step takes one layer,
 * redraws the stack and raises the hit event. At zero the cell stops listening and announces that
 * nothing is left.
 */
#include "game/match3/board/pieces/LayeredBoardPiece.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"
#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayeredBoardPiece) { ENGINE_FIELDS(NumLayers, isIlluminable); }

void LayeredBoardPiece::InitComponent(Ref<AbstractBoardRenderer> boardRenderer) {
  Base::InitComponent(boardRenderer);
  ListenToDestroyedTiles(true);
  InitialNumLayers = NumLayers;
  UpdateGraphics();
}

void LayeredBoardPiece::ListenToDestroyedTiles(bool listen) {
  // Removing first keeps a single subscription even when ManualSetLayers calls this on a cell that
  // already listens; with two, one tile would take two layers.
  Match3TurnDirector::OnAnyTileDestroyed.Remove(this, &Self::HandleOnAnyTileDestroyed);
  if (listen) Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
}

void LayeredBoardPiece::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (tile->BoardPiece().Get() != this || tile.Is<BlockerTile>()) return;
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, Match3TurnDirector::TurnStates::Basic, 0,
      Bind(this, [this, tile] { TileDestroyed(tile); }));
}

void LayeredBoardPiece::LaunchAddScore() {
  if (NumLayers == 1) Base::LaunchAddScore();
}

void LayeredBoardPiece::UpdatePieceRendererSortingOrder(BoardCoord boardCoord) {
  if (pieceRenderer) pieceRenderer->SetRendererSortingOrder(boardCoord);
}

void LayeredBoardPiece::UpdateGraphics() {
  const auto renderer = pieceRenderer.As<LayeredBoardPieceRenderer>();
  if (!renderer) return;
  renderer->InitComponent();
  // The renderer counts layers from zero, so a cell with 3 layers shows index 2.
  renderer->SetLayer(NumLayers - 1, false);
}

void LayeredBoardPiece::HitPiece() {
  if (NumLayers > 0) RemoveLayer();
}

void LayeredBoardPiece::ForceDestroy() {
  // With the count zeroed first, a RemoveLayer reached from here clamps at 0 and goes straight to
  // the no-layers branch.
  NumLayers = 0;
  TileDestroyed(Tile());
}

void LayeredBoardPiece::TileDestroyed(Ref<AbstractTile> tile) {
  if (!GetIfBoardPieceHasTrollPath() && !tile.Is<SpecialTile>()) RemoveLayer();
}

void LayeredBoardPiece::RemoveLayer() {
  NumLayers = std::max(NumLayers - 1, 0);
  ShowLayersLeft();
  RaiseOnLayeredBoardPieceHit();
}

void LayeredBoardPiece::ManualSetLayers(int newLayers) {
  if (newLayers > 0) ListenToDestroyedTiles(true);
  NumLayers = newLayers;
  ShowLayersLeft();
}

void LayeredBoardPiece::ShowLayersLeft() {
  const auto renderer = pieceRenderer.As<LayeredBoardPieceRenderer>();
  if (NumLayers > 0) {
    if (renderer) renderer->SetLayer(NumLayers - 1, true);
    return;
  }
  if (renderer) renderer->DisableAllLayers();
  RaiseOnLayeredBoardPieceHasNoLayersLeft();
  ListenToDestroyedTiles(false);
}

void LayeredBoardPiece::ForceRemoveAllLayers() { StartRoutine(RemoveAllLayers()); }

Routine LayeredBoardPiece::RemoveAllLayers() {
  // The count is read again after each wait, so a layer taken by a match meanwhile shortens the
  // loop.
  while (NumLayers > 0) {
    RemoveLayer();
    co_await Seconds(FORCE_REMOVE_ALL_LAYERS_DELAY);
  }
}

void LayeredBoardPiece::RaiseOnLayeredBoardPieceHasNoLayersLeft() {
  if (std::exchange(_raisedHasNoLayers, true)) return;
  // The cover goes before the event is raised, so its listeners find the cell uncovered.
  if (coveredBy) {
    coveredBy = nullptr;
    SetIsCovered(false);
  }
  OnLayeredBoardPieceHasNoLayersLeft(this);
}

void LayeredBoardPiece::RaiseOnLayeredBoardPieceHit() { OnLayeredBoardPieceHit(this); }

}  // namespace quillmoor
