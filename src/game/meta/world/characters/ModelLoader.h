#pragma once

#include "engine/animation/Animator.h"
#include "game/Game.h"

namespace quillmoor {

/// Loads a character's model and gives it its animator.
class ModelLoader : public Component {
  ENGINE_TYPE(ModelLoader, Component)

 public:
  bool isLoaded = false;
  Ref<Animator> animator;
  Event<Ref<ModelLoader>> OnModelLoaded;
};

}  // namespace quillmoor
