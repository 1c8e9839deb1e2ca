#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A pothole of the level scenery, which places itself at the screen height of an actor.
class PotholeController : public Component {
  ENGINE_TYPE(PotholeController, Component)

 public:
  void Place(Ref<Transform> /*actor*/) { NotBuiltYet("map"); }
};

}  // namespace quillmoor
