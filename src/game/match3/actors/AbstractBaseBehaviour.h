#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace quillmoor {

class AbstractActionController;
class AbstractCharacterSerializer;
class AbstractTile;
class CharacterBehaviour;
class FSMState;
class UICounterPanel;
class UICounterPanelConfigurator;

/// The base of every board actor's behaviour: what an actor standing on or beside the board does
/// when it gets its turn.
class AbstractBaseBehaviour : public Component {
  ENGINE_TYPE(AbstractBaseBehaviour, Component)

 public:
  static inline Event<Ref<AbstractBaseBehaviour>> OnActionStarted;   ///< Entering the act.
  static inline Event<Ref<AbstractBaseBehaviour>> OnActionFinished;  ///< Leaving the act.

  Ref<AbstractActionController> actionController;
  Ref<UICounterPanel> uiCounterPanel;  ///< May stay empty.
  Ref<UICounterPanelConfigurator> uICounterPanelConfigurator;
  Ref<Animator> myAnimator;
  Ref<CharacterBehaviour> characterBehaviour;

  virtual void SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> /*candidates*/) {}
  virtual void DoAction() { NotBuiltYet("board actors"); }
  /// Sets the behaviour up from the actor's record in the level, on the board of that number.
  virtual void InitComponent(Shared<AbstractCharacterSerializer> /*jsonData*/,
                             int /*boardNumber*/) {
    NotBuiltYet("board actors");
  }
  virtual void DisableBehaviour() {}
  virtual void UpdateFromJson(Shared<AbstractCharacterSerializer> /*jsonData*/,
                              int /*boardNumber*/) {
    NotBuiltYet("board actors");
  }
  virtual void Die() { NotBuiltYet("board actors"); }
  virtual void InitActionState() {}
  virtual void UpdateActionState() {}
  virtual void EnterActionState(const ValueMap& /*parameters*/) {}
  virtual void ExitActionState(Shared<FSMState> /*nextState*/) {}

  bool IsIdle() const {
    NotBuiltYet("board actors");
    return false;
  }
  void ChangeStateToIdle() { NotBuiltYet("board actors"); }
  void ChangeStateToDead() { NotBuiltYet("board actors"); }
  void ChangeStateToAction() { NotBuiltYet("board actors"); }
  void ChangeStateToDisable() { NotBuiltYet("board actors"); }

  /// Whether the director holds its turn until the board is at rest.
  virtual bool WaitForStableBoardToDoAction() const {
    NotBuiltYet("board actors");
    return false;
  }
  Ref<CharacterBehaviour> myCharacterBehaviour() const {
    NotBuiltYet("board actors");
    return nullptr;
  }
};

}  // namespace quillmoor
