#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The base of the testers' tools: without the debug tools it removes itself when it is created,
/// the whole object or only itself.
class DebugBehavior : public Component {
  ENGINE_TYPE(DebugBehavior, Component)

 protected:
  void Awake() override;

  bool _destroyGameObject = false;
};

}  // namespace quillmoor
