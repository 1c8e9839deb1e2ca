#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractBaseBehaviour;
class ActionReservation;
class CharacterBehaviour;

/// Decides when a board actor asks for its turn. Asking locks board reshuffling for it until its
/// behaviour has finished the act, and hands the characters director a reservation.
class AbstractActionController : public Component {
  ENGINE_TYPE(AbstractActionController, Component)

 public:
  Event<> DoAction;  ///< The actor's act, or the animation that leads to it.
  int priority = 0;  ///< Lower goes first.
  bool invokeDoActionAfterStableBoard = false;
  bool actsAlone = false;
  bool isBoardLocked = false;
  Ref<CharacterBehaviour> characterBehaviour;
  Ref<AbstractBaseBehaviour> baseBehaviour;
  bool isEnabled = false;

  /// The collect goal that the actor counts towards, or nothing.
  virtual Shared<DestroyTilesPair> GetTilePairIfExists() = 0;
  /// Asks the director for a turn; the act may start within this call.
  virtual void ManageAction();
  virtual void Enable() {}
  virtual void Disable() {}
  /// Its counter panel starts again; a collect controller also counts from 0.
  virtual void ResetCounterData();
  /// Its waiting turn was dropped by the director: gives back what asking took.
  virtual void HandleOnReservationDropped();

  Ref<AbstractBaseBehaviour> GetBehaviour() const { return baseBehaviour; }
  bool IsBoardLocked() const { return isBoardLocked; }
  void SetIsBoardLocked(bool value) { isBoardLocked = value; }
  /// The reservation last handed to the director, while it has not been finished.
  Shared<ActionReservation> pendingReservation() const { return _reservation; }

 protected:
  void Awake() override;
  void OnDestroy() override;

  void HandleOnEnable(Ref<CharacterBehaviour> character);
  void HandleOnDisable(Ref<CharacterBehaviour> character);
  void HandleOnFreeFallStateEnter();
  void HandleOnActionFinished(Ref<AbstractBaseBehaviour> behaviour);

 private:
  Shared<ActionReservation> _reservation;
  int _shuffleLocks = 0;  ///< Taken by asking and not yet given back.
};

/// Asks for the actor's turn when the board is first shown, and keeps the player's swaps off from
/// the level's start until that first act has finished.
class ActOnShowBoardActionController : public AbstractActionController {
  ENGINE_TYPE(ActOnShowBoardActionController, AbstractActionController)

 public:
  Shared<DestroyTilesPair> GetTilePairIfExists() override { return nullptr; }
  void Enable() override { isEnabled = true; }
  void Disable() override { isEnabled = false; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnShowBoard(float delay, float duration);
  void HandleOnOwnActionFinished(Ref<AbstractBaseBehaviour> behaviour);
  Routine DisableInputWhenManagerIsReady();

  bool _inputTaken = false;
};

/// Asks for a turn only when told to from outside.
class GenericActionController : public AbstractActionController {
  ENGINE_TYPE(GenericActionController, AbstractActionController)

 public:
  Ref<AbstractBaseBehaviour> behaviour;
  bool isDoingAction = false;

  Shared<DestroyTilesPair> GetTilePairIfExists() override { return nullptr; }
  void ManageAction() override;
  void Enable() override;
  void Disable() override;
  void HandleOnReservationDropped() override;
  Routine DelayedManageAction(Ref<AbstractTile> tile);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnCharacterDone(Ref<CharacterBehaviour> character);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {}
};

}  // namespace quillmoor
