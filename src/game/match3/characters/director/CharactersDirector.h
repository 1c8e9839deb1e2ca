#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractBaseBehaviour;
class CharacterBehaviour;

/// One board actor's request for a turn.
class ActionReservation : public Object {
  ENGINE_TYPE(ActionReservation, Object)

 public:
  Action<> action;  ///< Calls every target of the actor's action.
  Ref<AbstractBaseBehaviour> behaviour;
  int priority = 0;  ///< Lower goes first.
  bool blocksInput = false;
  bool actsAlone = false;  ///< Nobody else starts while it runs.

  bool GetIfWaitForStableBoard() const;
};

/// Gives the board actors their turns: lowest priority first, several together only while they
/// share the running priority, a turn that needs a still board once the board rests, and nobody
/// else while a turn that acts alone runs.
class CharactersDirector : public Component {
  ENGINE_TYPE(CharactersDirector, Component)

 public:
  std::vector<Shared<ActionReservation>> actionsReservedPool;  ///< Ascending by priority.
  int actionsExecuting = 0;
  std::vector<Shared<ActionReservation>> currentActionReservations;  ///< Every one started.
  bool actionBlocksFlow = false;
  int currentActionPriority = 0;
  bool isCheckingForActions = false;

  /// The director of the level in hand, which sits beside the level's `ZRGame`; none outside a
  /// level.
  static Ref<CharactersDirector> OfLevel();

  bool IsBoardStable() const;
  void AskForTurn(Shared<ActionReservation> reservation);
  void InvokeAction(const Action<>& action);
  /// A done report for that reservation, when it is running.
  void FinishAction(Shared<ActionReservation> reservation);
  /// Takes the behaviour's turns that have not started out of the pool, as it died or was
  /// disabled; its action controller gives back what asking took.
  void DropReservations(Ref<AbstractBaseBehaviour> behaviour);
  /// The same with the level's director, when there is one.
  static void DropReservationsOf(Ref<AbstractBaseBehaviour> behaviour);
  /// Takes only the first waiting turn of that behaviour out of the pool, and tells its
  /// controller. Whether there was one.
  bool DropFirstReservation(Ref<AbstractBaseBehaviour> behaviour);
  /// The same with the level's director, when there is one.
  static bool DropFirstReservationOf(Ref<AbstractBaseBehaviour> behaviour);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ActionAdderToPool(Shared<ActionReservation> reservation);
  void HandleOnStableBoard();
  /// One pass over the pool: starts what may start now.
  void StartDueActions();
  void HandleOnCharacterDone(Ref<CharacterBehaviour> character);
  void Finish(std::vector<Shared<ActionReservation>>::iterator running);
  Routine ActionsExcuter();

  /// Those started and not yet reported done: a report counts only against one of them.
  std::vector<Shared<ActionReservation>> _running;
};

}  // namespace quillmoor
