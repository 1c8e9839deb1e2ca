#pragma once

#include "game/Game.h"

namespace quillmoor {

struct EventPriority;

/// Runs its owner's action once every so many moves, on the stable board that follows.
class MovesListener : public Component {
  ENGINE_TYPE(MovesListener, Component)

 public:
  Event<> OnNewMove;
  /// The action; it must call its argument when it has finished.
  Action<Action<>> OnStableBoardMovesCompleted;

  int totalMoves = 0;

  /// Without `accumulate`, every move starts the count afresh.
  void Init(const EventPriority& priority, int movesToEvent, bool accumulate);
  int GetPendingMovesToEvent() const { return _movesToEvent - _countMovesCompleted; }
  /// Anything below 1 counts as 1.
  void SetMovesToEvent(int moves) { _movesToEvent = std::max(moves, 1); }
  void AddMovesToEnvent(int moves) { SetMovesToEvent(_movesToEvent + moves); }

 protected:
  void Start() override;

 private:
  void HandleOnNewMove();
  void OnStableBoardAction(Action<> finish);

  int _movesToEvent = 1;
  int _countMovesCompleted = 0;
  bool _accumulateMoves = true;
};

}  // namespace quillmoor
