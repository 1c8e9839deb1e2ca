#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractBaseBehaviour;

/// Plays a board actor's animation around its act: the act starts when the animation reaches its
/// point (`OnAnimationActionDone`), and the after-act part plays once the character is done.
class AbstractAnimationBehaviour : public Component {
  ENGINE_TYPE(AbstractAnimationBehaviour, Component)

 public:
  Event<> OnAnimationActionDone;
  Ref<AbstractBaseBehaviour> baseBehaviour;
  bool isDoingAction = false;

  virtual void DoAnimationAction() = 0;
  virtual void InitComponent() {}
  virtual void SetAnimatorTrigger(int triggerNumber) {}
  virtual void FinishAction() { OnAnimationActionDone(); }
  virtual void DoActionAfterBehaviour() {}

 protected:
  void Awake() override;
};

}  // namespace quillmoor
