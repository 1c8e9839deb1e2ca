#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Loads an actor of the scenery.
class ActorLoader : public Component {
 public:
  static inline Event<Ref<SceneObject>, Ref<ActorLoader>> OnLoadedActorStatic;
};

}  // namespace quillmoor
