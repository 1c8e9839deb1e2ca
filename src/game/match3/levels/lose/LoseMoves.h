#pragma once

#include "game/economy/Amounts.h"
#include "game/match3/levels/goals/ConditionSerializers.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"

namespace quillmoor {

/// A limit on the player's moves.
class LoseMoves : public AbstractLoseConditionNivora {
  ENGINE_TYPE(LoseMoves, AbstractLoseConditionNivora)

 public:
  static constexpr int MOVES_REMAINING_TO_BECOME_NERVOUS = 3;

  /// The move limit of the level being played; none out of a level or in a level without one.
  static Ref<LoseMoves> OfTheLevel();

  bool isEnemyTurn = false;  ///< While set, a move does not count.
  int startMoves = 0;

  int remainingMoves() const { return _remainingMoves; }
  /// Locks the input at exactly 0, and tells the HUD.
  void SetRemainingMoves(int moves);
  /// Adds (or, when negative, takes) moves as SetRemainingMoves does. The sum stops at the
  /// largest count instead of wrapping, so a level started with the most moves keeps them.
  void AddRemainingMoves(int moves) { SetRemainingMoves(MovesWith(moves)); }
  /// Adds moves silently: no event, and no change to the input lock.
  void GrantExtraMoves(int moves) { _remainingMoves = MovesWith(moves); }

  int NumberOfUnitsUntilLoseCondition() const override { return _remainingMoves; }
  int OriginalNumberOfUnitsUntilLoseCondition() const override { return startMoves; }
  void SetNumberOfUnitsUntilLoseCondition(int toSet) override { SetRemainingMoves(toSet); }
  void SetOriginalNumberOfUnitsUntilLoseCondition(int toSet) override { startMoves = toSet; }
  void GrantExtenderUnits(int toAdd) override;
  bool IsCharacterNervous() const override {
    return _remainingMoves <= MOVES_REMAINING_TO_BECOME_NERVOUS;
  }
  bool ShouldCharacterPlayNervousAnimation() const override { return IsCharacterNervous(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool IsFailed() const override { return _remainingMoves < 1; }

 private:
  int MovesWith(int added) const { return SaturatedSum(_remainingMoves, added); }
  void HandleOnNewMove();
  void SpendMove();
  void LogicChain();
  Routine CheckOnceSettled();

  int _remainingMoves = 0;
  int _flierCount = 0;  ///< Symbols and apples on their way to the goal panel, which may still win.
};

class LoseMovesSerializer : public AbstractLoseConditionSerializer {
  ENGINE_TYPE(LoseMovesSerializer, AbstractLoseConditionSerializer)

 public:
  static inline Event<Ref<LoseMoves>> OnLoseMovesComponentAdded;

  int startMoves = 15;

  void Deserialize(const Json& payload) override;
  void UpdateLoseCondition(SceneObject& target) const override;
};

}  // namespace quillmoor
