#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Math.h"

namespace engine {

/// A number drawn anew for each particle. In content: `2` or `[1, 3]`.
struct RandomRange {
  constexpr RandomRange(float constant = 0.f) : min(constant), max(constant) {}
  constexpr RandomRange(float least, float most) : min(least), max(most) {}

  void ReadFrom(const Json& json, ReadContext& context);

  float min;
  float max;
};

/// Particles emitted at once, at a time within each cycle. In content: `[time, count]`.
struct ParticleBurst {
  void ReadFrom(const Json& json, ReadContext& context);

  float time = 0.f;
  int count = 0;
};

/// How particles are born, move and look. Lengths are in the emitter's local units, angles in
/// degrees, times in seconds; curves "over life" run from 0 (birth) to 1 (death).
struct ParticleSettings {
  // Emission.
  float duration = 1.f;  ///< One cycle of emission; particles may outlive it.
  bool loop = false;
  bool prewarm = false;  ///< A looping system starts as if it had been running already.
  float delay = 0.f;
  int burst = 0;  ///< Particles at the start of each cycle.
  std::vector<ParticleBurst> bursts;
  float rate = 0.f;              ///< Particles per second.
  float rateOverDistance = 0.f;  ///< Particles per unit that the emitter travels.
  int maxParticles = 500;
  float simulationSpeed = 1.f;
  bool worldSpace = false;  ///< Particles stay behind when the emitter moves.

  // Birth.
  RandomRange radius;      ///< Distance from the centre, along the particle's heading.
  Vec3 box{};              ///< The size of a box in which particles are scattered.
  float direction = 90.f;  ///< The middle heading; 90 is up.
  float spread = 360.f;    ///< The width of the fan of headings.
  RandomRange lifetime = 1.f;
  RandomRange speed;  ///< Along the heading; negative draws particles inwards.
  RandomRange size = 1.f;
  RandomRange rotation;
  Color color;
  std::vector<Color> colors;  ///< One is picked and multiplied with `color`.

  // Motion.
  Vec3 drift{};         ///< A steady velocity, like wind.
  float gravity = 0.f;  ///< Downward acceleration.
  float drag = 0.f;     ///< How fast speed dies away; a particle travels `speed / drag` in all.
  RandomRange spin;
  float noise = 0.f;  ///< How far particles wander from their course.
  float noiseFrequency = 1.f;

  // Look.
  Curve sizeOverLife;
  Curve alphaOverLife;
  Gradient colorOverLife;
  float stretch = 0.f;  ///< Above 0: points along its motion, longer by this many seconds of it.
  RandomRange tumble;   ///< Flips per second, as of falling paper.
};

}  // namespace engine
