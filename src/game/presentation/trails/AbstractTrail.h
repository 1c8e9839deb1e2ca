#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Carries an object towards a target. Its routines end when it is destroyed.
class AbstractTrail : public Component {
  ENGINE_TYPE(AbstractTrail, Component)

 public:
  virtual Routine MoveTrail(Ref<Transform> origin, Ref<Transform> destination, float t,
                            ValueList parameters) = 0;
};

}  // namespace quillmoor
