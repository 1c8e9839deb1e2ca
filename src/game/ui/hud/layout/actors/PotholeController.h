#pragma once

#include "game/Game.h"

namespace quillmoor {

class BaseLayout;

/// A pothole of the level scenery, which places itself at the screen height of an actor.
class PotholeController : public Component {
  ENGINE_TYPE(PotholeController, Component)

 public:
  Ref<BaseLayout> layout;

  /// Keeps its x and z; at -1 when the level has no layout.
  void Place(Ref<Transform> actor);
  /// The height in the scenery's world that lies on the screen where the actor stands.
  static float HeightOf(Ref<Transform> actor);
};

}  // namespace quillmoor
