/*
 * Filters the hits that reach an obstacle's cell. InitComponent attaches this coverer to the cell
 * and to its neighbour matches, and each handler then checks one flag of the obstacle before it
 * lets a hit on. Hits that arrive at HitMatchAwareBoardCoverer go to the obstacle's HitBoardPiece.
 * The layer count stays with the cell's piece, so none is held here.
 */
#include "game/match3/obstacles/stationary/DestructibleBoardPiece.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"

namespace quillmoor {

ENGINE_DESCRIBE(DestructibleBoardPiece) {}

// Without a piece the obstacle is stored but nothing is registered.
void DestructibleBoardPiece::InitComponent(Ref<StationaryObstacleBehavior> obstacle) {
  _stationaryObstacleBehavior = obstacle;
  const auto piece = obstacle ? obstacle->BoardPiece : nullptr;
  if (!piece) return;
  AddToCoverer(piece);
  AddNeighbourMatchesListener(piece);
  _centerPosition = CalculateCenterPosition();
}

// Clamped, so a layer count of -1 reads as 0, as does a missing obstacle or piece.
int DestructibleBoardPiece::HitsRemaining() const {
  const auto obstacle = _stationaryObstacleBehavior;
  const auto piece = obstacle ? obstacle->BoardPiece : nullptr;
  return piece ? std::max(piece->GetLayersLeft(), 0) : 0;
}

// A forced hit asks byForcedHitCover alone: with only byHitCover set, HitCover(true) does nothing.
// One that passes makes a single HitBoardPiece call, like an ordinary hit.
void DestructibleBoardPiece::HitCover(bool forceDestroy) {
  const auto& obstacle = _stationaryObstacleBehavior;
  if (obstacle && (forceDestroy ? obstacle->byForcedHitCover : obstacle->byHitCover))
    HitMatchAwareBoardCoverer(TrayHitDirection::None, nullptr);
}

void DestructibleBoardPiece::HitCover(Ref<ZRDestroyEffect> effect) {
  if (_stationaryObstacleBehavior && _stationaryObstacleBehavior->byDestroyEffects)
    Base::HitCover(effect);
}

void DestructibleBoardPiece::HandleOnNeighborTileMatched(Listener listener,
                                                         Ref<Match3BoardPiece> piece,
                                                         Ref<AbstractTile> tile) {
  if (_stationaryObstacleBehavior && _stationaryObstacleBehavior->byNeighborMatch)
    Base::HandleOnNeighborTileMatched(listener, piece, tile);
}

void DestructibleBoardPiece::HandleOnNeighborTileDestroy(Listener listener,
                                                         Ref<Match3BoardPiece> tilePiece,
                                                         Ref<AbstractTile> tile) {
  if (_stationaryObstacleBehavior && _stationaryObstacleBehavior->byNeighborDestroy)
    Base::HandleOnNeighborTileDestroy(listener, tilePiece, tile);
}

// Direction and effect are ignored here.
void DestructibleBoardPiece::HitMatchAwareBoardCoverer(TrayHitDirection, Ref<ZRDestroyEffect>) {
  if (_stationaryObstacleBehavior) _stationaryObstacleBehavior->HitBoardPiece();
}

}  // namespace quillmoor
