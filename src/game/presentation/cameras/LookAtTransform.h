#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Turns its object slowly towards a target.
class LookAtTransform final : public Component {
  ENGINE_TYPE(LookAtTransform, Component)

 public:
  Ref<Transform> objectToLook;
  bool start = false;

  void InitComponent(Ref<Transform> target);

 protected:
  void Update() override;
};

}  // namespace quillmoor
