#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Loads an actor of the scenery.
class ActorLoader : public Component {
  ENGINE_TYPE(ActorLoader, Component)

 public:
  static inline Event<Ref<SceneObject>, Ref<ActorLoader>> OnLoadedActorStatic;
  Event<Ref<SceneObject>> OnLoadedActor;  ///< For this loader's listeners.

  std::string prefabName;
  bool overwriteScale = false;
  bool overwriteLayer = false;
  std::vector<std::string> actorConfiguration;
  bool loaded = false;
  Ref<SceneObject> actorInstance;

  bool Loaded() const { return loaded; }
  Ref<SceneObject> ActorInstance() const { return actorInstance; }
};

}  // namespace quillmoor
