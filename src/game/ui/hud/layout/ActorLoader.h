#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Brings a character into a level's layout: on its first frame it places the character template
/// under itself and tells its listeners. A missing template loads nothing and tells no one.
class ActorLoader : public Component {
  ENGINE_TYPE(ActorLoader, Component)

 public:
  /// For the listeners of every loader: the character and its loader.
  static inline Event<Ref<SceneObject>, Ref<ActorLoader>> OnLoadedActorStatic;
  Event<Ref<SceneObject>> OnLoadedActor;  ///< For this loader's listeners.

  std::string prefabName;  ///< The character template's address.
  bool overwriteScale = false;
  bool overwriteLayer = false;                  ///< The character takes the loader's layer.
  std::vector<std::string> actorConfiguration;  ///< Handed to the character's controller.
  bool loaded = false;
  Ref<SceneObject> actorInstance;

  bool Loaded() const { return loaded; }
  Ref<SceneObject> ActorInstance() const { return actorInstance; }

 protected:
  void Start() override;

 private:
  Routine Load();
};

}  // namespace quillmoor
