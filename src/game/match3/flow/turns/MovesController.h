#pragma once

#include "game/match3/flow/turns/Turn.h"

namespace quillmoor {

/// Plays a move through its four phases. A phase runs its actions as it begins, and lasts for at
/// least a frame and until every lock on it has been released.
class MovesController : public Component {
  ENGINE_TYPE(MovesController, Component)

 public:
  void LockMoveTurn(Turn turn);
  /// Anyone may release any lock; one too many is absorbed.
  void UnlockMoveTurn(ObjectRef sender, TurnStates turnType);
  bool IsLocked(TurnStates turnType) const { return _locks[Index(turnType)] > 0; }
  bool IsAnyLocked() const;

  /// Ends when the last phase has.
  Routine StartMovesController();

 private:
  static constexpr std::array kPhases{TurnStates::PreBasic, TurnStates::Basic, TurnStates::PosBasic,
                                      TurnStates::Lose};
  static std::size_t Index(TurnStates turnType) { return static_cast<std::size_t>(turnType); }

  void InvokeActions(TurnStates turnType);

  std::vector<Turn> _turns;
  std::array<int, kPhases.size()> _locks{};
};

/// Keeps the actions that wait for a batch of destroyed tiles to have been announced.
class TilesDestroyedController : public Component {
  ENGINE_TYPE(TilesDestroyedController, Component)

 public:
  void LockDestroyTurn(Turn turn);
  /// Runs them in the order they came. Any that they queue themselves are dropped.
  void StartDestroyController();

 private:
  std::vector<Turn> _turns;
};

}  // namespace quillmoor
