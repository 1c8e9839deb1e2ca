#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A copy of a collected obstacle that flies to its goal along a curve of its own.
class FakeProjectile : public Component {
  ENGINE_TYPE(FakeProjectile, Component)

 public:
  Ref<SceneObject> curveObject;

  void GetOnFinishAction(Action<Ref<SceneObject>> onFinish) {
    NotBuiltYet("effects");
    if (onFinish) onFinish(sceneObject);
  }
};

}  // namespace quillmoor
