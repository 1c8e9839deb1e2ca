#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Decorates the screen while a power-up is selected.
class PowerUpModeEffects : public Component {
  ENGINE_TYPE(PowerUpModeEffects, Component)

 public:
  Ref<SceneObject> powerUpMode;
  float timeToDeactivate = 2;

 protected:
  void Start() override;

 private:
  void Show();
  void Hide();
  Routine DeactivateLater();
};

}  // namespace quillmoor
