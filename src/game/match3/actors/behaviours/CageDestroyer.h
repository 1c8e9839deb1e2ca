#pragma once

#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

class AppleTray;
class SaelWreckageAnimController;

/// An actor in the background that, on its turn, leaves the scenery, comes onto the board and
/// breaks a cage over tiles; its clips drive the act.
class CageDestroyer : public AbstractBaseBehaviour {
  ENGINE_TYPE(CageDestroyer, AbstractBaseBehaviour)

 public:
  Ref<SaelWreckageAnimController> animController;

  void DoAction() override;
  /// Takes that cage on this act.
  void DoDestroy(Ref<AppleTray> cage);
  /// From the clip, once the cage is broken.
  void OnSaelDestroy();
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
