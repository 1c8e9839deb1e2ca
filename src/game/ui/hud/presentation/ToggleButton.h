#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Fades the button beside it while that is switched off.
class ToggleButton : public Component {
  ENGINE_TYPE(ToggleButton, Component)

 public:
  void Toggle(bool isActive);

 private:
  float _activeAlpha = 1, _timeInSecondsActiveAlpha = 0.25f;
  float _inActiveAlpha = 0.5f, _timeInSecondsInActiveAlpha = 0.25f;
};

}  // namespace quillmoor
