/*
 * Takes a board cell out of play and gives it back when its layers are gone. InitBehavior closes
 * the cell and, for a destructible obstacle, adds the component that forwards hits to
 * HitBoardPiece. Each hit is followed by a layer check, and _isCleared lets the clearing run once.
 */
#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/stationary/DestructibleBoardPiece.h"

namespace quillmoor {

ENGINE_DESCRIBE(StationaryObstacleBehavior) {
  ENGINE_FIELDS(isDestructible, byNeighborMatch, byNeighborDestroy, byForcedHitCover, byHitCover,
                byDestroyEffects);
}

void StationaryObstacleBehavior::InitBehavior() {
  Base::InitBehavior();
  _hasInitialized = true;
  TakeCell();
  if (!isDestructible) return;
  _neighborListener = GetOrAddComponent<DestructibleBoardPiece>();
  _neighborListener->InitComponent(this);
}

void StationaryObstacleBehavior::TakeCell() {
  if (!BoardPiece) return;
  BoardPiece->SetIsEmpty(true);
  BoardPiece->allowTileFalling = false;
}

// Enabling before InitBehavior has run leaves the cell alone, since InitBehavior takes it itself.
void StationaryObstacleBehavior::OnEnable() {
  if (_hasInitialized) TakeCell();
}

void StationaryObstacleBehavior::OnDisable() {
  if (_hasInitialized && BoardPiece) BoardPiece->ResetToInitialCachedData(true, true, true);
}

void StationaryObstacleBehavior::HitBoardPiece() {
  if (!BoardPiece) return;
  BoardPiece->HitPiece();
  // The check comes before the BoardPieceHit hook, so on the last hit the hook runs with the
  // obstacle already cleared.
  CheckForRemainingLayers();
  BoardPieceHit();
}

void StationaryObstacleBehavior::CheckForRemainingLayers() {
  if (!_isCleared && BoardPiece && BoardPiece->GetLayersLeft() <= 0)
    ClearAStationaryObstacleFromBoardPiece();
}

void StationaryObstacleBehavior::ClearAStationaryObstacleFromBoardPiece() {
  // The piece is tested first, so a call without one does not use up the single clearing.
  if (!BoardPiece || std::exchange(_isCleared, true)) return;
  if (BoardPiece->IsCovered()) {
    BoardPiece->coveredBy = nullptr;
    BoardPiece->SetIsCovered(false);
  }
  BoardPiece->ResetToInitialCachedData(true, true, true);
  // Links are worked out after the reset, for the cell and then its neighbours, so that they see
  // the reopened cell.
  BoardPiece->UpdateLinks(true);
  for (const auto& neighbor : BoardPiece->neighbors) {
    if (neighbor) neighbor->UpdateLinks(true);
  }
  OnClearedStationaryObstacle();
  SetEnabled(false);
  if (const auto level = Match3Manager::Instance(); level && level->logic)
    level->logic->TryCheckStableBoard();
}

}  // namespace quillmoor
