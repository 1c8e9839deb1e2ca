#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the navigation mesh.
class NavMeshAgent final : public Component {
  ENGINE_TYPE(NavMeshAgent, Component)

 public:
  float speed = 1.5f;
  float acceleration = 8;
  float angularSpeed = 360;  ///< Degrees a second.
  float stoppingDistance = 0;
  bool updateRotation = true;  ///< Clear it for a flat figure that must keep facing the camera.
  bool isStopped = false;

  /// Plans the walk inside the call, so a path is never pending. False when there is no way.
  bool SetDestination(Vec3 destination);
  void ResetPath();

  bool HasPath() const { return !_corners.empty(); }
  float RemainingDistance() const;
  Vec3 Velocity() const { return _velocity; }

 protected:
  void Update() override;

 private:
  Vec3 Advance(Vec3 position, float distance);

  std::vector<Vec3> _corners;  ///< Those still ahead.
  Vec3 _velocity{};
};

}  // namespace engine
