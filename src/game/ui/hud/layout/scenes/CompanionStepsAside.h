#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Keeps the player's companion out of sight in a layout whose own folk take its place. Its model
/// still plays, so the level's flow that waits on its clips goes on as ever.
class CompanionStepsAside : public Component {
  ENGINE_TYPE(CompanionStepsAside, Component)

 public:
  Ref<Transform> character;  ///< Where the layout puts the companion.

 protected:
  void LateUpdate() override;
};

}  // namespace quillmoor
