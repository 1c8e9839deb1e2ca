#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Keeps its object, with its children, across scene loads.
class Persistent : public Component {
  ENGINE_TYPE(Persistent, Component)

 protected:
  void Awake() override { sceneObject->KeepAcrossScenes(); }
};

}  // namespace quillmoor
