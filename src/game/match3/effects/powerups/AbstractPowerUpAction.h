#pragma once

#include "game/Game.h"

namespace quillmoor {

/// What a power-up does once its button has armed it.
class AbstractPowerUpAction : public Component {
  ENGINE_TYPE(AbstractPowerUpAction, Component)

 public:
  Event<> OnActionComplete;
  Event<> OnManualPartEnded;  ///< The player's input is over and the rest runs by itself.

  bool wasDestroyEffectCanceled = false;  ///< To be read while `OnActionComplete` is raised.

  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

  void ActionComplete() { OnActionComplete(); }
  void ManualPartEnded() { OnManualPartEnded(); }
};

}  // namespace quillmoor
