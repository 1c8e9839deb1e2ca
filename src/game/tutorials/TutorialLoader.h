#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Starts tutorials when their triggers fire.
class TutorialLoader : public Component {
  ENGINE_TYPE(TutorialLoader, Component)
};

}  // namespace quillmoor
