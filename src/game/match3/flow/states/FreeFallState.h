#pragma once

#include "game/match3/flow/states/EngineState.h"

namespace quillmoor {

class LoseMoves;

/// The bonus after a win: the power pieces on the board go off one by one, each move that is left
/// becomes another, and those go off too.
class FreeFallState : public EngineState {
  ENGINE_TYPE(FreeFallState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
  void Exit(Shared<FSMState> nextState) override;

  bool IsFreeFall() const { return _freeFalling; }
  /// Ends it at once. Pieces that are due to go off still do.
  void StopFreefall();

 private:
  Routine FreeFall();
  Routine SpendRemainingMoves(Ref<LoseMoves> moves);
  void SendBonusPiece(Ref<Match3BoardPiece> cell);
  void LandBonusPiece(Ref<Match3BoardPiece> cell, int tileType);
  Routine DestroyAllTriggerTiles();
  void FreeFallFinished();

  RoutineHandle _routine;
  int _spawnedTriggers = 0;  ///< A piece counts once for each scan that finds it.
  int _piecesToLand = 0;     ///< From the moves left when the bonus began; each landing lowers it.
  bool _delaysFirstDetonation = true;
  bool _freeFalling = false;
};

}  // namespace quillmoor
