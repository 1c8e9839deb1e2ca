#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Brings goals that a level document cannot describe. It sits in the level's layout, and moves the
/// goals below it to the first board once that is built.
class LayoutGoals : public Component {
  ENGINE_TYPE(LayoutGoals, Component)

 protected:
  void Awake() override;

 private:
  void AttachGoals();
};

}  // namespace quillmoor
