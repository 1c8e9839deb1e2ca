#pragma once

#include "game/match3/effects/powerups/AbstractPowerUpAction.h"

namespace quillmoor {

/// Adds moves; on a level that counts none it only completes.
class PowerUpMoreMoves : public AbstractPowerUpAction {
  ENGINE_TYPE(PowerUpMoreMoves, AbstractPowerUpAction)

 public:
  int extraMoves = 5;

  void Activate() override;
  void Deactivate() override {}
};

}  // namespace quillmoor
