#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Shows how far a load has come.
class ProgressionWidget : public Component {
  ENGINE_TYPE(ProgressionWidget, Component)

 public:
  virtual void UpdateProgress(float normalizedProgress) = 0;
};

}  // namespace quillmoor
