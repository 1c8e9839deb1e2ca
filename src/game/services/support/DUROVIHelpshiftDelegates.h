#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Receives the support desk's callbacks.
class DUROVIHelpshiftDelegates : public Component {
  ENGINE_TYPE(DUROVIHelpshiftDelegates, Component)
};

}  // namespace quillmoor
