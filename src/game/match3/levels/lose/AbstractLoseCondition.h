#pragma once

#include "game/Game.h"

namespace quillmoor {

/// What a level runs out of. At zero it turns the player's input off, waits until the board has
/// settled, and only then reports the loss.
class AbstractLoseCondition : public Component {
  ENGINE_TYPE(AbstractLoseCondition, Component)

 public:
  Event<> OnLoseConditionUpdated;
  Event<> OnLoseChecked;  ///< May be raised more than once.

  /// The units are moves or whole seconds.
  virtual int NumberOfUnitsUntilLoseCondition() const = 0;
  virtual int OriginalNumberOfUnitsUntilLoseCondition() const = 0;
  virtual void SetNumberOfUnitsUntilLoseCondition(int toSet) = 0;
  virtual void SetOriginalNumberOfUnitsUntilLoseCondition(int toSet) = 0;
  /// Adds units that the player has bought.
  virtual void GrantExtenderUnits(int toAdd) = 0;
  int ExtenderUnitsGranted() const { return _extenderUnitsGranted; }

  /// From now on no loss is reported.
  void WasWon() { _isWon = true; }
  /// While any lock is held the board does not count as settled. The sender is not recorded.
  void Lock(ObjectRef sender = nullptr) { ++_isLocked; }
  void Unlock(ObjectRef sender = nullptr) { _isLocked = std::max(_isLocked - 1, 0); }
  bool IsLocked() const { return _isLocked > 0; }

  Routine WaitForStableBoardCoroutine(Action<> onDone);
  void RaiseOnLoseConditionUpdated() { OnLoseConditionUpdated(); }
  void RaiseOnLoseChecked() { OnLoseChecked(); }

 protected:
  void OnEnable() override { _isWon = false; }
  void OnDestroy() override { BlockInput(false); }
  virtual bool IsFailed() const = 0;

  bool IsBoardSettled() const;
  void CheckLose();
  /// Takes or releases the one lock that the condition holds on the swap input.
  void BlockInput(bool block);

  int _extenderUnitsGranted = 0;

 private:
  bool _isWon = false;
  int _isLocked = 0;
  bool _hasBlockedInput = false;
};

/// A lose condition that tells the player's character when to worry.
class AbstractLoseConditionNivora : public AbstractLoseCondition {
  ENGINE_TYPE(AbstractLoseConditionNivora, AbstractLoseCondition)

 public:
  virtual bool IsCharacterNervous() const = 0;
  /// Asked on each `OnLoseConditionUpdated`.
  virtual bool ShouldCharacterPlayNervousAnimation() const = 0;
};

}  // namespace quillmoor
