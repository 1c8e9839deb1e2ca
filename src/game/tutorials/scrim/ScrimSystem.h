#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Darkens everything but what a tutorial points at.
class ScrimSystem : public Component {
  ENGINE_TYPE(ScrimSystem, Component)
};

}  // namespace quillmoor
