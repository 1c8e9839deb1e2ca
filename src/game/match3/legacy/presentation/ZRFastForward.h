#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// Speeds the free fall up while the player holds a finger on the screen.
class ZRFastForward : public Component {
  ENGINE_TYPE(ZRFastForward, Component)

 public:
  float maxSpeed = 2;
  float tweenTime = 1;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FollowFingers();
  void LeaveFingers();
  void ChangeSpeedTo(float speed);

  tween::Tween _change;
  bool _hasChangedSpeed = false;
};

}  // namespace quillmoor
