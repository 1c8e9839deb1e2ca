#pragma once

#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace quillmoor {

/// A widget on the level's HUD that may follow an object on the board.
class UIObject : public Component {
  ENGINE_TYPE(UIObject, Component)

 public:
  virtual void Init() {}
  virtual void FadeIn() {}
  virtual void FadeOut() { NotBuiltYet("characters"); }
  void SetTransformToFollow(Ref<Transform> /*transform*/) { NotBuiltYet("characters"); }
};

}  // namespace quillmoor
