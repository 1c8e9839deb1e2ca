#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Where a camera stands and what lens it has.
struct Shot {
  Vec3 position{};
  Quat rotation = kNoRotation;
  float fieldOfView = 40;
  float orthographicSize = 5;

  Shot Towards(const Shot& to, float fraction) const;
};

/// A shot that a `CameraBrain` shows while no enabled virtual camera has a higher priority. Among
/// equals, the one enabled last wins.
class VirtualCamera final : public Component {
  ENGINE_TYPE(VirtualCamera, Component)

 public:
  static Ref<VirtualCamera> Highest();

  int priority = 10;
  float fieldOfView = 40;
  float orthographicSize = 5;
  Ref<Transform> follow;  ///< Optional, like `lookAt`; without them it stays where it is put.
  Vec3 followOffset{};
  Ref<Transform> lookAt;

  /// Follows and aims, then gives the shot.
  Shot Frame();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
