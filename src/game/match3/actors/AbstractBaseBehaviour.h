#pragma once

#include "game/Game.h"
#include "game/startup/states/FSMState.h"

namespace quillmoor {

class AbstractActionController;
class AbstractAnimationBehaviour;
class AbstractCharacterSerializer;
class AssetActionForWinCondition;
class CharacterBehaviour;
struct CharactersRecipesOffset;
class UICounterPanel;
class UICounterPanelConfigurator;

/// The base of every board actor's behaviour: what an actor standing on or beside the board does
/// when it gets its turn. It moves between idle, acting, dead (for good) and disabled, turns the
/// director's turn into its act and reports the end of every act through its character.
class AbstractBaseBehaviour : public Component {
  ENGINE_TYPE(AbstractBaseBehaviour, Component)

 public:
  class IdleState : public FSMState {
    ENGINE_TYPE(IdleState, FSMState)
  };
  /// Runs the owner's act, one frame at a time.
  class ActionState : public FSMState {
    ENGINE_TYPE(ActionState, FSMState)

   public:
    Ref<AbstractBaseBehaviour> myOwner;
    void Init() override;
    void Enter(const ValueMap& parameters) override;
    void Update() override;
    void Exit(Shared<FSMState> nextState) override;
  };
  class DeadState : public FSMState {
    ENGINE_TYPE(DeadState, FSMState)

   public:
    Ref<AbstractBaseBehaviour> myOwner;
    void Init() override;
    void Enter(const ValueMap& parameters) override;
  };
  class DisableState : public FSMState {
    ENGINE_TYPE(DisableState, FSMState)

   public:
    Ref<AbstractBaseBehaviour> myOwner;
    void Init() override;
    void Enter(const ValueMap& parameters) override;
  };

  static inline Event<Ref<AbstractBaseBehaviour>> OnActionStarted;   ///< Entering the act.
  static inline Event<Ref<AbstractBaseBehaviour>> OnActionFinished;  ///< Leaving the act.

  Ref<FSM> fsm;
  Shared<IdleState> idleState = MakeShared<IdleState>();
  Shared<DeadState> deadState = MakeShared<DeadState>();
  Shared<ActionState> actionState = MakeShared<ActionState>();
  Shared<DisableState> disableState = MakeShared<DisableState>();
  Shared<AssetActionForWinCondition> winConditionAction;  ///< Which target serves which goal.
  Ref<AbstractTile> currentTile;                          ///< Chosen by `SeekTarget`.
  Ref<AbstractActionController> actionController;
  Ref<UICounterPanel> uiCounterPanel;  ///< May stay empty.
  Ref<UICounterPanelConfigurator> uICounterPanelConfigurator;
  Ref<Animator> myAnimator;
  std::string actionTrigger;  ///< Fired by `DoAnimation`.
  Ref<CharacterBehaviour> characterBehaviour;
  Ref<AbstractAnimationBehaviour> animationBehaviour;  ///< May be absent.
  bool pendingDeath = false;  ///< A death request waits for the act to end.

  /// Picks `currentTile` from lists of candidates, best first.
  virtual void SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> candidates) {}
  /// Every behaviour changes to its acting state here.
  virtual void DoAction() {}
  /// Sets the behaviour up from the actor's record in the level, on the board of that number.
  virtual void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber);
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void DisableBehaviour() {}
  /// Copies the record's turn settings into the action controller.
  virtual void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber);
  /// Disables the action controller; the behaviours that die for real also move to dead.
  virtual void Die();
  virtual void InitActionState() {}
  virtual void UpdateActionState() {}
  virtual void EnterActionState(const ValueMap& parameters) {}
  virtual void ExitActionState(Shared<FSMState> nextState) {}
  virtual bool IsIdle() const;
  virtual void ChangeStateToIdle(const ValueMap& parameters = {});
  virtual void ChangeStateToDead(const ValueMap& parameters = {});
  virtual void ChangeStateToAction(const ValueMap& parameters = {});
  virtual void ChangeStateToDisable(const ValueMap& parameters = {});

  bool IsActing() const;
  bool IsDead() const;
  /// Whether the director holds its turn until the board is at rest.
  bool WaitForStableBoardToDoAction() const;
  Ref<CharacterBehaviour> myCharacterBehaviour() const { return characterBehaviour; }

  /// Plays the act's animation; the act itself starts when the animation says so.
  void DoPreAction();
  /// Fires `actionTrigger` on `myAnimator`.
  void DoAnimation();
  /// Chooses the act's target through the target action that serves the level's goals. Throws
  /// when none does.
  void SelectCandidateTile();
  /// The target action's class name for the level's goals, empty for none, and the goal's data.
  std::string GetActionFromWinCondition(Value& condition) const;

 protected:
  void OnDestroy() override;

  void HandleOnEnable(Ref<CharacterBehaviour> character);
  void HandleOnDisable(Ref<CharacterBehaviour> character);
  void HandleOnCharacterDone(Ref<CharacterBehaviour> character);
  void HandleOnCharacterDeathNeeded(Ref<SceneObject> character);
  void HandleOnUICounterPanelCreated(Ref<SceneObject> owner, Ref<UICounterPanel> panel);
  void HandleOnAnimationActionDone();
  void InitFSM();

 public:
  /// A point beside the board in the board's world: a point of the scenery goes through the
  /// scenery's camera to the screen and back through the board's; one under a board stays.
  static Vec3 ToBoardWorld(Ref<Transform> point);
  static Vec3 ToBoardWorld(Vec3 point, bool isScenery);
  /// The death of the behaviours that die for real: the base's, the character's, then dead.
  void DieForReal();
  /// Stops the board's hints; with `withLock` they stay off until `ShowHints`.
  void StopHints(bool withLock = false);
  void ShowHints();
  /// Off: the action controller asks for nothing and the counter panel holds still, for an act.
  void HoldTurns(bool hold);
  /// Gives the actor the goal entry of its record: with the expert difficulty's offset unless
  /// `withOffset` is off, its immortality to the character's condition and its icon to the
  /// counter; an immortal actor acts each time the entry is collected, a mortal one is worn down
  /// by it.
  void ApplyCollectEntry(const AbstractCharacterSerializer& record, Shared<DestroyTilesPair> entry,
                         const CharactersRecipesOffset& offset, bool withOffset = true);
  /// The same with the one goal entry of a collecting actor's record; any other record gives none.
  void ApplyCollectRecord(const Shared<AbstractCharacterSerializer>& record,
                          bool withOffset = true);

 private:
  Routine DieAtEndOfFrame();

  bool _subscribed = false;
};

/// A behaviour whose act is one routine: asked to act, it enters its acting state, stops the
/// board's hints and runs `LogicChain`, which ends the act; leaving the state tells its character
/// that the act is done.
class RoutineActBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(RoutineActBehaviour, AbstractBaseBehaviour)

 public:
  void DoAction() override { ChangeStateToAction(); }
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

 protected:
  virtual Routine LogicChain() = 0;
};

}  // namespace quillmoor
