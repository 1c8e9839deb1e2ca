#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

class DestructibleBoardPiece;

/// An obstacle that takes a cell for itself: no tile stands or falls there until it is cleared.
/// A destructible one is worn down through its cell's layers by the hits that its flags allow.
class StationaryObstacleBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(StationaryObstacleBehavior, BoardPieceBehavior)

 public:
  static inline Event<> OnClearedStationaryObstacle;

  bool isDestructible = false;
  bool byNeighborMatch = false;
  bool byNeighborDestroy = false;
  bool byForcedHitCover = false;
  bool byHitCover = false;
  bool byDestroyEffects = false;

  void InitBehavior() override;
  std::string GetBoardPieceBehaviorName() const override { return "Stationary"; }
  /// One layer off the cell; the obstacle goes with the last.
  void HitBoardPiece();
  void CheckForRemainingLayers();
  /// Gives the cell back to play.
  void ClearAStationaryObstacleFromBoardPiece();
  bool IsCleared() const { return _isCleared; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void BoardPieceHit() {}

 private:
  void TakeCell();

  bool _hasInitialized = false;
  bool _isCleared = false;
  Ref<DestructibleBoardPiece> _neighborListener;
};

}  // namespace quillmoor
