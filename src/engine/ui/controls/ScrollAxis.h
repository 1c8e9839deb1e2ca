#pragma once

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// The motion of scrolled content along one axis, between the positions `low` and `high`.
struct ScrollAxis {
  float low = 0;
  float high = 0;
  float viewSize = 0;
  ScrollMovement movement = ScrollMovement::Elastic;

  /// Where content goes that a finger pulls to `wanted`: past an end it resists or stops.
  float Pulled(float wanted) const;
  /// One step of free motion. `deceleration` is the part of the speed left after a second, and
  /// `elasticity` the seconds that the spring back takes.
  float Coast(float position, float& velocity, float deceleration, float elasticity,
              float deltaTime) const;
  /// The nearest position at which content may rest.
  float Resting(float position) const;
};

}  // namespace engine
